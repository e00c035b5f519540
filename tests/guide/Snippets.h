#pragma once

// The functions the guide's snippets (docs/guide/snippets) define, so that the test can run
// what the guide shows.

#include <corvane/corvane.h>

#include <memory>
#include <string>

void FirstForm(const std::string& PictureFolder);
std::unique_ptr<corvane::TComponent> ReadOrderForm(std::string& Log);
void ConnectSave(corvane::TCorvaneAdvancedButton& Save, corvane::TForm& Form);
