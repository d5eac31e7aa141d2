/*
 * Splits the paved track into words and passes the keyboard from one word to the next as they are
 * completed. Initialize must come first, since it stores the keyboard and builds the words that
 * StartLevel shows. From then on typing drives the level: a finished word calls back here, which
 * moves the word index and the progress bar. The cart runs independently and reports its own end
 * through Complete.
 */
#include "minigames/TypeCoaster/TypeCoasterLevelManager.h"

#include <cctype>

#include "components/Keyboard.h"
#include "components/ProgressBarManager.h"
#include "engine/base/Log.h"
#include "minigames/TypeCoaster/TypeCoasterCartBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterLetterBehaviour.h"
#include "minigames/TypeCoaster/TypeCoasterWordBehaviour.h"

namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts {

using UseReadyComponents::ProgressBar::ProgressBarManager;

TypeCoasterLevelManager::TypeCoasterLevelManager(TypeCoasterLevelSettings settings) : _settings(std::move(settings)) {}

TypeCoasterLevelManager::~TypeCoasterLevelManager() = default;

void TypeCoasterLevelManager::Initialize(VirtualKeyboard::Keyboard& keyboard) {
    _wordBehaviours.clear();
    _settings.cartBehaviour->Completed.Subscribe(this, &TypeCoasterLevelManager::Complete);
    _keyboard = &keyboard;
    _letterInitializeIndex = 0;
    for (const std::string& word : _settings.wordsInOrder) {
        BuildWord(word);
    }
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->Initialize(1);
        bar->NextStage(static_cast<float>(_settings.wordsInOrder.size()));
    }
}

void TypeCoasterLevelManager::BuildWord(const std::string& text) {
    // The index points at the next free tile and moves on with each word laid. With 10 tiles and
    // the index at 4, a five-letter word just fits (4 + 5 + 1 = 10), while a six-letter one needs
    // 11 and is refused before any tile is touched.
    const std::vector<TypeCoasterLetterBehaviour*>& tiles = _settings.letterBehaviours;
    // Each word takes its letters and one blank; the content must lay enough tiles for them.
    if (_letterInitializeIndex + text.size() + 1 > tiles.size()) {
        jv::Log::Error("TypeCoaster: not enough tiles for the word \"{}\"", text);
        return;
    }
    auto word = std::make_unique<TypeCoasterWordBehaviour>();
    for (char c : text) {
        const auto upper = static_cast<char16_t>(std::toupper(static_cast<unsigned char>(c)));
        TypeCoasterLetterBehaviour& tile = *tiles[_letterInitializeIndex++];
        tile.SetLetter(upper);
        word->AddLetter(tile);
    }
    word->OnWordComplete.Subscribe(this, &TypeCoasterLevelManager::OnWordComplete);
    // The blank is handed over separately and not added as a letter, so the player never has to
    // type it.
    word->Initialize(*tiles[_letterInitializeIndex++], *_keyboard);
    _wordBehaviours.push_back(std::move(word));
}

TypeCoasterWordBehaviour* TypeCoasterLevelManager::CurrentWord() const {
    const auto index = static_cast<std::size_t>(_wordIndex);
    return index < _wordBehaviours.size() ? _wordBehaviours[index].get() : nullptr;
}

void TypeCoasterLevelManager::ShowCurrentWord() {
    TypeCoasterWordBehaviour* word = CurrentWord();
    if (!word) {
        return;
    }
    word->Show();
    _keyboard->OnType.Subscribe(word, &TypeCoasterWordBehaviour::OnTyped);
}

void TypeCoasterLevelManager::StartLevel() {
    ShowCurrentWord();
}

void TypeCoasterLevelManager::OnWordComplete() {
    // Must run before the index moves, because CurrentWord would then return the next word and the
    // finished one would stay subscribed. The finished word is kept in the list, as this handler
    // runs inside its own OnTyped call.
    if (TypeCoasterWordBehaviour* finished = CurrentWord()) {
        _keyboard->OnType.Unsubscribe(finished, &TypeCoasterWordBehaviour::OnTyped);
    }
    ++_wordIndex;
    if (auto* bar = ProgressBarManager::Instance.Get()) {
        bar->MakeProgress(static_cast<float>(_wordIndex));
    }
    if (CurrentWord()) {
        ShowCurrentWord();
        return;
    }
    const std::vector<TypeCoasterLetterBehaviour*>& tiles = _settings.letterBehaviours;
    // After the last word the index stands just past its blank, so this opens the rest of the
    // track, which has no letters to type.
    for (std::size_t i = _letterInitializeIndex; i < tiles.size(); ++i) {
        tiles[i]->Reveal();
    }
    SetCartSpeed(kFinalSpeed);
}

void TypeCoasterLevelManager::SetCartSpeed(float speed) {
    _settings.cartBehaviour->SetSplineFollowSpeed(speed);
}

// Holds the cart only until the first key sets IsStarted; after that, passing such a point has no
// effect.
void TypeCoasterLevelManager::StopCartIfNotStarted() {
    if (!IsStarted) {
        SetCartSpeed(0.0f);
    }
}

void TypeCoasterLevelManager::Complete(bool success) {
    // A fallen cart has already zeroed its speed, but one that reached the end is still moving.
    SetCartSpeed(0.0f);
    _settings.cartBehaviour->Completed.Unsubscribe(this, &TypeCoasterLevelManager::Complete);
    OnComplete.Raise(success);
}

}  // namespace MiniGames::TypeCoaster_Minigame::TypeCoasterScripts
