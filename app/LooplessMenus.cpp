#include "LooplessMenus.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Reaches the spin box's own answer to which way it can step, as its own menu asks it.
struct SpinBoxSteps : QAbstractSpinBox
{
    static StepEnabled of(const QAbstractSpinBox* box) { return (box->*(&SpinBoxSteps::stepEnabled))(); }
};

void popUp(QMenu* menu, const QPoint& globalPos)
{
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

// The line edit's own entries and the two steps, as the spin box's menu has them.
void popUpSpinBoxMenu(QAbstractSpinBox* box, const QPoint& globalPos)
{
    QLineEdit* edit = box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    if (!edit)
        return;
    QMenu* menu = edit->createStandardContextMenu();
    if (!menu)
        return;
    const QAbstractSpinBox::StepEnabled steps = SpinBoxSteps::of(box);
    menu->addSeparator();
    // Qt's own texts, in Qt's own translation where one is loaded.
    const auto text = [](const char* source) { return QCoreApplication::translate("QAbstractSpinBox", source); };
    QAction* up = menu->addAction(text("&Step up"));
    QAction* down = menu->addAction(text("Step &down"));
    up->setEnabled(!box->isReadOnly() && steps.testFlag(QAbstractSpinBox::StepUpEnabled));
    down->setEnabled(!box->isReadOnly() && steps.testFlag(QAbstractSpinBox::StepDownEnabled));
    // A box that goes while its menu is open takes the connections with it.
    QObject::connect(up, &QAction::triggered, box, &QAbstractSpinBox::stepUp);
    QObject::connect(down, &QAction::triggered, box, &QAbstractSpinBox::stepDown);
    popUp(menu, globalPos);
}

// The value a click at `pos` on the groove stands for, as the scroll bar's own "Scroll here" finds it.
int scrollBarValueAt(const QScrollBar* bar, const QPoint& pos)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    const int length = horizontal ? slider.width() : slider.height();
    const int start = horizontal ? groove.x() : groove.y();
    const int span = (horizontal ? groove.width() : groove.height()) - length;
    const int at = (horizontal ? pos.x() : pos.y()) - length / 2 - start;
    return QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(), at, span, option.upsideDown);
}

void popUpScrollBarMenu(QScrollBar* bar, const QPoint& localPos, const QPoint& globalPos)
{
    const auto text = [](const char* source) { return QCoreApplication::translate("QScrollBar", source); };
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    auto* menu = new QMenu;
    // A bar that goes while its menu is open takes the connections with it.
    const auto add = [&](const char* source, const std::function<void(QScrollBar*)>& act) {
        QObject::connect(menu->addAction(text(source)), &QAction::triggered, bar, [bar, act] { act(bar); });
    };
    const auto step = [](QAbstractSlider::SliderAction action) {
        return [action](QScrollBar* target) { target->triggerAction(action); };
    };
    const int here = scrollBarValueAt(bar, localPos);
    add("Scroll here", [here](QScrollBar* target) { target->setValue(here); });
    menu->addSeparator();
    add(horizontal ? "Left edge" : "Top", step(QAbstractSlider::SliderToMinimum));
    add(horizontal ? "Right edge" : "Bottom", step(QAbstractSlider::SliderToMaximum));
    menu->addSeparator();
    add(horizontal ? "Page left" : "Page up", step(QAbstractSlider::SliderPageStepSub));
    add(horizontal ? "Page right" : "Page down", step(QAbstractSlider::SliderPageStepAdd));
    menu->addSeparator();
    add(horizontal ? "Scroll left" : "Scroll up", step(QAbstractSlider::SliderSingleStepSub));
    add(horizontal ? "Scroll right" : "Scroll down", step(QAbstractSlider::SliderSingleStepAdd));
    popUp(menu, globalPos);
}

// Drops the menu below the button, or above it where the screen ends, and keeps the button down meanwhile.
void popUpButtonMenu(QAbstractButton* button, QMenu* menu)
{
    QPoint at = button->mapToGlobal(button->rect().bottomLeft());
    const QSize size = menu->sizeHint();
    const QRect screen = button->screen() ? button->screen()->availableGeometry() : QRect();
    if (screen.isValid() && at.y() + size.height() > screen.bottom())
        at.setY(button->mapToGlobal(QPoint(0, 0)).y() - size.height());
    button->setDown(true);
    // Once: the menu stays with its button and pops up again.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(menu, &QMenu::aboutToHide, button, [button, connection] {
        QObject::disconnect(*connection);
        button->setDown(false);
    });
    menu->popup(at);
}

} // namespace

LooplessMenus::LooplessMenus(QObject* parent)
    : QObject(parent)
{}

bool LooplessMenus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ContextMenu) {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (auto* box = qobject_cast<QAbstractSpinBox*>(watched)) {
            if (box->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            popUpSpinBoxMenu(box, menuEvent->globalPos());
            return true;
        }
        if (auto* bar = qobject_cast<QScrollBar*>(watched)) {
            if (bar->contextMenuPolicy() != Qt::DefaultContextMenu)
                return false;
            popUpScrollBarMenu(bar, menuEvent->pos(), menuEvent->globalPos());
            return true;
        }
        return false;
    }
    // A button's menu opens on the press, by the mouse or by the space bar.
    const bool pressed =
        (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
        (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space &&
         !static_cast<QKeyEvent*>(event)->isAutoRepeat());
    if (!pressed)
        return false;
    if (auto* button = qobject_cast<QPushButton*>(watched)) {
        if (!button->menu() || !button->isEnabled())
            return false;
        popUpButtonMenu(button, button->menu());
        return true;
    }
    if (auto* button = qobject_cast<QToolButton*>(watched)) {
        if (!button->menu() || !button->isEnabled() || button->popupMode() != QToolButton::InstantPopup)
            return false;
        popUpButtonMenu(button, button->menu());
        return true;
    }
    return false;
}
