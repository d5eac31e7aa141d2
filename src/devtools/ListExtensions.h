#pragma once
// Small queue and stack functions over a std::deque, used on the console's log buffer and by its views.
// Removing from an empty list is a caller's error; the functions assume the list holds what they take.

#include <cstddef>
#include <deque>
#include <utility>

namespace devtools {

template <class T>
void EnqueueToList(std::deque<T>& list, T item) {
    list.push_back(std::move(item));
}

template <class T>
T DequeueFromList(std::deque<T>& list) {
    T first = std::move(list.front());
    list.pop_front();
    return first;
}

template <class T>
void InsertHead(std::deque<T>& list, T item) {
    list.push_front(std::move(item));
}

template <class T>
T PopFromList(std::deque<T>& list) {
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <class T>
void DropFromListStart(std::deque<T>& list, std::size_t amount) {
    for (std::size_t i = 0; i < amount && !list.empty(); ++i) {
        list.pop_front();
    }
}

template <class T>
void DropFromListEnd(std::deque<T>& list, std::size_t amount) {
    for (std::size_t i = 0; i < amount && !list.empty(); ++i) {
        list.pop_back();
    }
}

}  // namespace devtools
