#pragma once

// The whole public API of Corvane.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/controls/FamilyControls.h>
#include <corvane/layout/BreakpointNames.h>
#include <corvane/layout/ClassStringHelpers.h>
#include <corvane/layout/ControlData.h>
#include <corvane/layout/GridPlacement.h>
#include <corvane/layout/Layout.h>
#include <corvane/platform/Application.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/DestructionWatch.h>
#include <corvane/platform/Form.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/FormatSettings.h>
#include <corvane/platform/MeasuringCanvas.h>
#include <corvane/platform/Properties.h>
#include <corvane/platform/RegexPattern.h>
#include <corvane/platform/TabControl.h>
#include <corvane/render/RenderBackend.h>
#include <corvane/render/RenderToFile.h>
#include <corvane/render/Scene.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>
#include <corvane/richtext/MarkupParser.h>
#include <corvane/richtext/MarkupTypes.h>
#include <corvane/theme/ColorMath.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CSSEnums.h>
#include <corvane/types/CSSValues.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>
