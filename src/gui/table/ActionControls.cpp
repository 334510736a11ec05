#include "gui/table/ActionControls.h"

#include <QMouseEvent>

ActionControl::ActionControl(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    setMouseTracking(true);
}

void ActionControl::mousePressEvent(QMouseEvent* e)
{
    if (OnPress) OnPress(index_, true);
    e->accept();
}

void ActionControl::mouseReleaseEvent(QMouseEvent* e)
{
    if (OnPress) OnPress(index_, false);
    // A click is a release over the control that was pressed.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && OnClick)
        OnClick(index_);
    e->accept();
}

void ActionControl::mouseMoveEvent(QMouseEvent* e)
{
    if (OnHover) OnHover(index_);
    e->accept();
}

void ActionControl::leaveEvent(QEvent* e)
{
    if (OnLeave) OnLeave(index_);
    QLabel::leaveEvent(e);
}
