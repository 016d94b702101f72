#pragma once
// The engine every engine test runs on: a headless engine stepped frame by frame and an empty journal.
#include "Headless/HeadlessEngine.h"
#include "engine/Recorder.h"

#include <gtest/gtest.h>

namespace enginetest {

class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(float fixedDelta = 1.0f / 60.0f) : headless(fixedDelta) {}

    void SetUp() override { Journal().clear(); }

    void Frame(int frames = 1) { headless.Step(frames); }

    engine::HeadlessEngine headless;
};

} // namespace enginetest
