# One suite for the rich-text area: markup parsing, measurement and the label.
corvane_add_test_suite(richtext
  richtext/MarkupParserTest.cpp
  richtext/LabelInLayoutTest.cpp
  richtext/LabelMeasurementTest.cpp
  richtext/LabelPaintingTest.cpp
  richtext/LabelRenderingTest.cpp
  richtext/MarkupTablesTest.cpp
  richtext/SegmentDescription.cpp
)
