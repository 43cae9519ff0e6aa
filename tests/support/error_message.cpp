/*
 * Runs the call under a catch for Error alone, so an unrelated exception passes through to the
 * test.
 */
#include "support/error_message.h"

#include "core/common/error.h"

#include <gtest/gtest.h>

namespace tavirel::test {

QString errorMessageOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const Error &error) {
        return error.message();
    }
    ADD_FAILURE() << "no error raised";
    return QString();
}

} // namespace tavirel::test
