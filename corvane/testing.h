#pragma once

// Test doubles for tests of the library and of forms built with it.
#include <corvane/testing/ScriptedDialogs.h>
#include <corvane/testing/VirtualClock.h>
#include <corvane/testing/FixedTextMetrics.h>
#include <corvane/testing/RecordingCanvas.h>
#include <corvane/testing/ReferenceImage.h>
#include <corvane/testing/SmallStack.h>
