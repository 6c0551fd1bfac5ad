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
    QFont styled = font;
    styled.setWeight(engine->applyHighlighting(this, ReportEngine::Bold).toInt() != 0 ? QFont::Bold : QFont::Normal);
    styled.setItalic(engine->applyHighlighting(this, ReportEngine::Italic).toInt() != 0);
    styled.setUnderline(engine->applyHighlighting(this, ReportEngine::Underline).toInt() != 0);
    styled.setStrikeOut(engine->applyHighlighting(this, ReportEngine::StrikeOut).toInt() != 0);
    font = styled;
    backgroundColor = colorFromRgbaText(engine->applyHighlighting(this, ReportEngine::BackgroundColor).toString());
    fontColor = colorFromRgbaText(engine->applyHighlighting(this, ReportEngine::FontColor).toString());
}
