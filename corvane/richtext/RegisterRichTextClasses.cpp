/*
 * Registers the rich-text label class with the registry the caller passes in.
 */
#include <corvane/platform/ClassRegistry.h>
#include <corvane/richtext/AdvancedHTMLLabel.h>

namespace corvane {

void RegisterRichTextClasses(TClassRegistry& Registry) { Registry.RegisterClasses<TCorvaneAdvancedHTMLLabel>(); }

} // namespace corvane
