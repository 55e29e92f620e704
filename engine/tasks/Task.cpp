/*
 * Logs the error of a failed task nobody looked at, rethrowing it because an exception_ptr gives
 * no direct access to its message.
 */
#include "engine/tasks/Task.hpp"

#include <string>

namespace engine::detail {

void TaskStateBase::LogUnobserved(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogError(std::string("A task failed and nobody observed it: ") + e.what());
    } catch (...) {
        LogError("A task failed with an unknown exception and nobody observed it");
    }
}

}  // namespace engine::detail
