/*
 * Runs a self-test against one function and turns whatever it throws into a failed result with a
 * message, so a throwing function does not end the run.
 */
#include "devtools/CustomTestMethodAttribute.h"

#include <exception>
#include <stdexcept>

namespace devtools {
namespace {

// Recurses through nested exceptions; when the nested object is not a std::exception, the text of
// the last std::exception reached is used.
std::string InnermostMessage(const std::exception& error) {
    try {
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        return InnermostMessage(inner);
    } catch (...) {
    }
    return error.what();
}

}  // namespace

bool CustomTestMethodAttribute::RunTest(const TestedMethod& method, std::string& message, bool& threwException) {
    threwException = false;
    try {
        return TestImplementation(method, message);
    } catch (const std::exception& error) {
        message = "[ThrewException]" + InnermostMessage(error);
    } catch (...) {
        message = "[ThrewException]";
    }
    threwException = true;
    return false;
}

bool InputOutputTestAttribute::TestImplementation(const TestedMethod& method, std::string& message) {
    // Without an input the function still receives one argument, a null object, not an empty list.
    ArgumentList arguments{TestObject{}};
    if (Input.has_value()) {
        const auto* list = std::any_cast<ArgumentList>(&Input);
        if (!list) {
            throw std::invalid_argument("the test's input is not an argument list");
        }
        arguments = *list;
    }
    const TestObject result = method(InvokeTarget, arguments);
    const bool passed = result == ExpectedOutput;
    message = passed ? "Successful" : "Failed";
    return passed;
}

}  // namespace devtools
