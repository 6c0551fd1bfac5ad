// The field's side of conditional highlighting: kept apart from the field model, which reads templates without
// an engine.
#include "RepFieldObject.h"
#include "RepTemplateFormat.h"
#include "ReportEngine.h"

void RepFieldObject::updateHighlighting()
{
    if (!engine) {
        return;
    }
    if (highlighting.isEmpty()) {
        // No rules: the field's own styles, and its colours as their 8-bit RGBA text gives them back.
        const auto asWritten = [](const QColor& colour) {
            return colour.isValid() ? QColor::fromRgba(colour.rgba()) : QColor();
        };
        font.setWeight(font.weight() > 57 ? QFont::Bold : QFont::Normal);
        font.setItalic(font.style() != QFont::StyleNormal);
        backgroundColor = asWritten(savedBackgroundColor);
        fontColor = asWritten(savedFontColor);
        return;
    }
    QFont styled = font;
    styled.setWeight(engine->applyHighlighting(this, ReportEngine::Bold).toInt() != 0 ? QFont::Bold : QFont::Normal);
    styled.setItalic(engine->applyHighlighting(this, ReportEngine::Italic).toInt() != 0);
    styled.setUnderline(engine->applyHighlighting(this, ReportEngine::Underline).toInt() != 0);
    styled.setStrikeOut(engine->applyHighlighting(this, ReportEngine::StrikeOut).toInt() != 0);
    font = styled;
    backgroundColor = colorFromRgbaText(engine->applyHighlighting(this, ReportEngine::BackgroundColor).toString());
    fontColor = colorFromRgbaText(engine->applyHighlighting(this, ReportEngine::FontColor).toString());
}
