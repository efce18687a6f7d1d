// An event that a layout declares and handles, with one argument of any type.
#pragma once

#include <QObject>
#include <QVariant>
#include <qqml.h>

class ObjectEvent : public QObject
{
    Q_OBJECT
    QML_ELEMENT

Q_SIGNALS:
    void raised(const QVariant& argument);
};
