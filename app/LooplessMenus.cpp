#include "LooplessMenus.h"

#include <QAbstractSpinBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Reaches what the spin box's own menu asks of it: its line edit and which way it can step.
struct SpinBoxAccess : QAbstractSpinBox
{
    static QLineEdit* editOf(const QAbstractSpinBox* box) { return (box->*(&SpinBoxAccess::lineEdit))(); }
    static StepEnabled stepsOf(const QAbstractSpinBox* box) { return (box->*(&SpinBoxAccess::stepEnabled))(); }
};

// The scroll bar's own style option, as its own "Scroll here" reads the groove with it.
struct ScrollBarAccess : QScrollBar
{
    static QStyleOptionSlider optionOf(const QScrollBar* bar)
    {
        QStyleOptionSlider option;
        (bar->*(&ScrollBarAccess::initStyleOption))(&option);
        return option;
    }
};

// Qt's own texts, in Qt's own translation where one is loaded (the program's translation files carry Qt's).
QString qtText(const char* context, const char* source)
{
    return QCoreApplication::translate(context, source);
}

QRect availableAt(const QPoint& globalPos)
{
    QScreen* screen = QGuiApplication::screenAt(globalPos);
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
}

// The line edit's own entries with the box's own "Select All" in place of the edit's, and the two steps, as the
// spin box's menu has them; opened by the keyboard, it stands at half the box's height, half its width right of
// the point the event names.
void popUpSpinBoxMenu(QAbstractSpinBox* box, const QContextMenuEvent* event)
{
    QMenu* menu = SpinBoxAccess::editOf(box)->createStandardContextMenu();
    if (!menu)
        return;
    const auto text = [](const char* source) { return qtText("QAbstractSpinBox", source); };
    // The box's own selects the value without its prefix and suffix.
    auto* selectAll = new QAction(text("&Select All"), menu);
    selectAll->setShortcut(QKeySequence::SelectAll);
    QObject::connect(selectAll, &QAction::triggered, box, &QAbstractSpinBox::selectAll);
    const QString editSelectAll = qtText("QLineEdit", "Select All");
    QAction* editOwn = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == editSelectAll)
            editOwn = action;
    }
    menu->insertAction(editOwn, selectAll);
    if (editOwn)
        menu->removeAction(editOwn);
    menu->addSeparator();
    const QAbstractSpinBox::StepEnabled steps = SpinBoxAccess::stepsOf(box);
    QAction* up = menu->addAction(text("&Step up"));
    QAction* down = menu->addAction(text("Step &down"));
    up->setEnabled(steps.testFlag(QAbstractSpinBox::StepUpEnabled));
    down->setEnabled(steps.testFlag(QAbstractSpinBox::StepDownEnabled));
    menu->addSeparator();
    // A box that goes while its menu is open takes the connections with it.
    QObject::connect(up, &QAction::triggered, box, [box] { box->stepBy(1); });
    QObject::connect(down, &QAction::triggered, box, [box] { box->stepBy(-1); });
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : box->mapToGlobal(QPoint(event->pos().x(), 0)) + QPoint(box->width() / 2, box->height() / 2);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
}

// The value whose slider starts at `pos` on the groove, as the scroll bar's own "Scroll here" finds it when chosen.
int scrollBarValueAt(const QScrollBar* bar, int pos)
{
    QStyleOptionSlider option = ScrollBarAccess::optionOf(bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    const QRect slider = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    int first = groove.y();
    int last = groove.bottom() - slider.height() + 1;
    if (bar->orientation() == Qt::Horizontal) {
        first = groove.x();
        last = groove.right() - slider.width() + 1;
        if (bar->layoutDirection() == Qt::RightToLeft)
            option.upsideDown = !option.upsideDown;
    }
    return QStyle::sliderValueFromPosition(bar->minimum(), bar->maximum(), pos - first, last - first,
                                           option.upsideDown);
}

void popUpScrollBarMenu(QScrollBar* bar, const QContextMenuEvent* event)
{
    const auto text = [](const char* source) { return qtText("QScrollBar", source); };
    const bool horizontal = bar->orientation() == Qt::Horizontal;
    auto* menu = new QMenu(bar);
    const auto add = [&](const char* source, const std::function<void(QScrollBar*)>& act) {
        QObject::connect(menu->addAction(text(source)), &QAction::triggered, bar, [bar, act] { act(bar); });
    };
    const auto step = [](QAbstractSlider::SliderAction action) {
        return [action](QScrollBar* target) { target->triggerAction(action); };
    };
    const int here = horizontal ? event->pos().x() : event->pos().y();
    add("Scroll here", [here](QScrollBar* target) { target->setValue(scrollBarValueAt(target, here)); });
    menu->addSeparator();
    add(horizontal ? "Left edge" : "Top", step(QAbstractSlider::SliderToMinimum));
    add(horizontal ? "Right edge" : "Bottom", step(QAbstractSlider::SliderToMaximum));
    menu->addSeparator();
    add(horizontal ? "Page left" : "Page up", step(QAbstractSlider::SliderPageStepSub));
    add(horizontal ? "Page right" : "Page down", step(QAbstractSlider::SliderPageStepAdd));
    menu->addSeparator();
    add(horizontal ? "Scroll left" : "Scroll up", step(QAbstractSlider::SliderSingleStepSub));
    add(horizontal ? "Scroll right" : "Scroll down", step(QAbstractSlider::SliderSingleStepAdd));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Pops `menu` up at `at` from `button`, which stays down while it is open, also when a click() lets it go; a
// press on the button closes it without opening it again. `hidden` runs as it closes.
void popUpFrom(QAbstractButton* button, QMenu* menu, const QPoint& at, const std::function<void()>& hidden = {})
{
    menu->setNoReplayFor(button);
    button->setDown(true);
    const QMetaObject::Connection keepDown = QObject::connect(button, &QAbstractButton::released, menu, [button, menu] {
        if (menu->isVisible())
            button->setDown(true);
    });
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(menu, &QMenu::aboutToHide, button, [button, keepDown, once, hidden] {
        QObject::disconnect(keepDown);
        QObject::disconnect(*once);
        button->setDown(false);
        if (hidden)
            hidden();
    });
    menu->popup(at);
}

// Below the button, or above it where the screen ends, as a push button drops its own menu.
QPoint pushButtonMenuPosition(QPushButton* button, const QSize& size)
{
    QWidgetItem item(button);
    const QRect rect = item.geometry().translated(-button->pos());
    const QPoint corner = button->mapToGlobal(rect.topLeft());
    const QRect available = button->screen()->availableGeometry();
    QPoint at = corner;
    if (corner.y() + rect.height() + size.height() <= available.bottom())
        at.ry() += rect.height();
    else if (corner.y() - size.height() >= available.y())
        at.ry() -= size.height();
    if (button->layoutDirection() == Qt::RightToLeft)
        at.rx() += rect.width() - size.width();
    return at;
}

// Below the button, or above it where the screen ends, kept on the screen, as a tool button drops its own menu.
QPoint toolButtonMenuPosition(const QToolButton* button, const QSize& size)
{
    const QRect rect = button->rect();
    const QRect available = availableAt(button->mapToGlobal(rect.center()));
    const bool below = button->mapToGlobal(QPoint(0, rect.bottom())).y() + size.height() <= available.bottom();
    QPoint at;
    if (button->isRightToLeft()) {
        at = button->mapToGlobal(below ? rect.bottomRight() : rect.topRight() - QPoint(0, size.height()));
        at.rx() -= size.width();
    } else {
        at = button->mapToGlobal(below ? rect.bottomLeft() : rect.topLeft() - QPoint(0, size.height()));
    }
    at.setX(qMax(available.left(), qMin(at.x(), available.right() - size.width())));
    at.ry() += 1;
    return at;
}

void popUpToolButtonMenu(QToolButton* button)
{
    QMenu* menu = button->menu();
    if (!menu || menu->isVisible() || button->popupMode() != QToolButton::InstantPopup)
        return;
    // The button says which of its menu's entries was chosen, as its own menu has it say; no repeat meanwhile.
    const QList<QAction*> own = button->actions();
    const QMetaObject::Connection triggered =
        QObject::connect(menu, &QMenu::triggered, button, [button, own](QAction* action) {
            if (!own.contains(action))
                emit button->triggered(action);
        });
    const bool repeat = button->autoRepeat();
    button->setAutoRepeat(false);
    popUpFrom(button, menu, toolButtonMenuPosition(button, menu->sizeHint()), [button, triggered, repeat] {
        button->setAutoRepeat(repeat);
        // The chosen entry is triggered after the menu has begun to close: the connection goes on the next turn.
        QTimer::singleShot(0, button, [triggered] { QObject::disconnect(triggered); });
    });
}

// An instant-popup tool button runs its menu with exec from its own answer to its pressed signal, whatever
// pressed it: the mouse, the keyboard, click() (its accessibility press does that). That answer is its only
// connection from pressed to itself; in its place the menu pops up. A button turned to another popup mode
// afterwards no longer opens its menu on a press.
void takeOverToolButton(QToolButton* button)
{
    static const char* const takenOver = "corvaneLooplessMenu";
    if (!button->menu() || button->popupMode() != QToolButton::InstantPopup || button->property(takenOver).toBool())
        return;
    button->setProperty(takenOver, true);
    QObject::disconnect(button, &QAbstractButton::pressed, button, nullptr);
    QObject::connect(button, &QAbstractButton::pressed, button, [button] { popUpToolButtonMenu(button); });
}

} // namespace

LooplessMenus::LooplessMenus(QObject* parent)
    : QObject(parent)
{}

void LooplessMenus::attachMenu(QPushButton* button, QMenu* menu)
{
    QObject::connect(button, &QAbstractButton::pressed, menu, [button, menu] {
        if (button->isDown() && !menu->isVisible())
            popUpFrom(button, menu, pushButtonMenuPosition(button, menu->sizeHint()));
    });
}

bool LooplessMenus::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* widget = qobject_cast<QWidget*>(watched);
        // A disabled widget or one with another policy has no menu of its own; the event goes on as it would.
        if (!widget || !widget->isEnabled() || widget->contextMenuPolicy() != Qt::DefaultContextMenu)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        if (auto* box = qobject_cast<QAbstractSpinBox*>(widget)) {
            popUpSpinBoxMenu(box, menuEvent);
            return true;
        }
        auto* bar = qobject_cast<QScrollBar*>(widget);
        if (bar && bar->style()->styleHint(QStyle::SH_ScrollBar_ContextMenu, nullptr, bar)) {
            popUpScrollBarMenu(bar, menuEvent);
            return true;
        }
        return false;
    }
    // Before anything can press the button: its menu is often made its child just before it is set on it; it is
    // polished and shown before it is seen, and a menu set later repaints it.
    case QEvent::ChildAdded:
        if (auto* button = qobject_cast<QToolButton*>(watched))
            QTimer::singleShot(0, button, [button] { takeOverToolButton(button); });
        return false;
    case QEvent::Polish:
    case QEvent::Show:
    case QEvent::Paint:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        if (auto* button = qobject_cast<QToolButton*>(watched))
            takeOverToolButton(button);
        return false;
    default:
        return false;
    }
}
