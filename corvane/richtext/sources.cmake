list(APPEND area_sources
  AdvancedHTMLLabel.cpp
  LabelMeasurement.cpp
  LabelPainting.cpp
  MarkupAttributes.cpp
  MarkupColors.cpp
  MarkupParser.cpp
  MarkupTables.cpp
  RegisterRichTextClasses.cpp
  RichTextFlow.cpp
  TableGeometry.cpp
)
