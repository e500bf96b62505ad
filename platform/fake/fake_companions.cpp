/*
 * Implements the recording companion fakes. Each method logs its call through Record first, then
 * updates the public state tests read or returns the answer a test set. Record throws for a method
 * set to fail, so a simulated failure skips the state change: a failing StartHook leaves running
 * as it was.
 */
#include "platform/fake/fake_companions.h"

namespace lusaflex::platform::fake {

void FakeInputHook::StartHook() {
    Record("StartHook");
    running = true;
}

void FakeInputHook::StopHook() {
    Record("StopHook");
    running = false;
}

void FakeInputHook::TakeEvent() { Record("TakeEvent"); }

TriggerStart FakeCaptureTrigger::Start() {
    Record("Start");
    running = true;
    return startResult;
}

void FakeCaptureTrigger::Stop() {
    Record("Stop");
    running = false;
}

bool FakeCaptureTrigger::AddBinding() {
    Record("AddBinding");
    return addBindingResult;
}

FetchStart FakeWordSource::BeginFetch() {
    Record("BeginFetch");
    return fetchStart;
}

std::string FakeWordSource::Text() {
    Record("Text");
    return text;
}

void FakeTrayIcon::SetIconFile(const std::string& path) {
    Record("IconFile=" + path);
    // The path is also part of the logged call, as "trayIcon.IconFile=<path>".
    iconFile = path;
}

void FakeTrayIcon::SetIconTip(std::string_view tip) {
    Record("IconTip=" + std::string(tip));
    iconTip = tip;
}

void FakeTrayIcon::ShowTrayIcon() {
    Record("ShowTrayIcon");
    shown = true;
}

void FakeTrayIcon::RemoveTrayIcon() {
    Record("RemoveTrayIcon");
    shown = false;
}

}  // namespace lusaflex::platform::fake
