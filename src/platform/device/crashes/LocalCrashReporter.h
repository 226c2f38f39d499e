/*
 * Writes user ids, breadcrumbs and survived errors to the journal as they come in, each as an
 * entry of its own.
 */
#pragma once

#include "platform/device/Journal.h"
#include "platform/device/crashes/ICrashReporter.h"
#include "platform/di/Implements.h"

namespace Driftwood {

/// Stands in for the crash reporting service.
class LocalCrashReporter final : public Implements<ICrashReporter> {
public:
    void SetUserId(const std::string& id) override { Journal::Write(KService, "SetUserId", {{"id", id}}); }
    void Log(const std::string& line) override { Journal::Write(KService, "Log", {{"line", line}}); }
    void LogException(const std::string& message) override {
        Journal::Write(KService, "LogException", {{"message", message}});
    }

private:
    // Shared by the three methods, so that their entries stand under one service in the journal.
    static constexpr const char* KService = "crashes";
};

} // namespace Driftwood
