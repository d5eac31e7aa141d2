#pragma once
// Self-tests that a module attaches to its functions. A test describes how to check one function and can
// run the check, reporting success and a message. Nothing in the application runs tests by itself; tools
// and unit tests do.
//
// Objects are shared pointers, and "nothing" is a null one; an input-output test compares its result with
// the expected object by identity (the same pointer), never by value.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace devtools {

using TestObject = std::shared_ptr<void>;
using ArgumentList = std::vector<TestObject>;
// A function under test: called on a target (null for a free or static function) with an argument list.
using TestedMethod = std::function<TestObject(void* target, const ArgumentList& arguments)>;

// Marks a class that holds tested functions; a class marks itself by deriving from it.
struct CustomTestClassAttribute {};

class CustomTestMethodAttribute {
public:
    explicit CustomTestMethodAttribute(std::string testName) : TestName(std::move(testName)) {}
    virtual ~CustomTestMethodAttribute() = default;

    std::string TestName;
    bool IsFailSafe = false;       // data for tools; read by nothing here
    bool IsExceptionSafe = false;  // data for tools; read by nothing here

    virtual bool TestImplementation(const TestedMethod& method, std::string& message) = 0;

    // The test's result; an exception makes it false, sets threwException and puts "[ThrewException]" and
    // the message of the innermost nested exception (or of the exception itself) in `message`.
    bool RunTest(const TestedMethod& method, std::string& message, bool& threwException);
};

class InputOutputTestAttribute : public CustomTestMethodAttribute {
public:
    // `input`, when set, must hold an ArgumentList; anything else fails the test.
    InputOutputTestAttribute(std::string testName, std::any input, TestObject expectedOutput, void* invokeTarget)
        : CustomTestMethodAttribute(std::move(testName)),
          Input(std::move(input)),
          ExpectedOutput(std::move(expectedOutput)),
          InvokeTarget(invokeTarget) {}

    std::any Input;
    TestObject ExpectedOutput;
    void* InvokeTarget = nullptr;

    bool TestImplementation(const TestedMethod& method, std::string& message) override;
};

}  // namespace devtools
