#pragma once

// The whole public API of Corvane.

#include <corvane/controls/AdvancedButton.h>
#include <corvane/controls/Badge.h>
#include <corvane/controls/ClassOperations.h>
#include <corvane/platform/ClassRegistry.h>
#include <corvane/platform/FormError.h>
#include <corvane/platform/FormReader.h>
#include <corvane/platform/FormWriter.h>
#include <corvane/platform/MeasuringCanvas.h>
#include <corvane/platform/Properties.h>
#include <corvane/theme/ColorMath.h>
#include <corvane/theme/StyleController.h>
#include <corvane/types/CSSEnums.h>
#include <corvane/types/CSSValues.h>
#include <corvane/types/CSSVocabulary.h>
#include <corvane/types/CorvaneCSS.h>
#include <corvane/types/ImageSettings.h>
