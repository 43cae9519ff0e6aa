#pragma once

#include <QString>
#include <functional>

namespace tavirel::test {

// The message of the tavirel::Error the call raises; fails the test when it raises nothing.
QString errorMessageOf(const std::function<void()> &call);

} // namespace tavirel::test
