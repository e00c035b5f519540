#pragma once

// The window component (corvane::window): forms in desktop windows, with the application
// and the form they run.

#include <corvane/platform/Application.h>
#include <corvane/platform/Form.h>
#include <corvane/window/FormWindow.h>
#include <corvane/window/Run.h>
#include <corvane/window/SdlClipboard.h>
#include <corvane/window/SdlWindow.h>
#include <corvane/window/TypedText.h>
#include <corvane/window/WindowDialogs.h>
#include <corvane/window/WindowEvent.h>
