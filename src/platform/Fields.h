// One-line declarations of what a component shares with its layout. They belong at the top of the class, and leave
// the access public.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>

// clang-format off

// A reference or setting that the layout gives; a plain member to the code.
//     ZOR_FIELD(Label*, title)    ZOR_FIELD(double, fadeDuration, 1)
#define ZOR_FIELD(Type, name, ...) \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
public: \
    Type name{__VA_ARGS__}; \
    Q_SIGNAL void name##Changed();

// A list of references that the layout gives (`stars: [first, second]`); a QList<Type*> to the code.
#define ZOR_LIST(Type, name) \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List CONSTANT) \
public: \
    QList<Type*> name; \
    QQmlListProperty<Type> name##List() { return {this, &name}; }

// A value that the code changes and the layout binds to.
//     ZOR_STATE(QString, text, Text)    gives Text(), SetText() and textChanged()
#define ZOR_STATE(Type, name, Name, ...) \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
private: \
    Type _##name{__VA_ARGS__}; \
public: \
    Type Name() const { return _##name; } \
    void Set##Name(Type const& value) { if (_##name != value) { _##name = value; Q_EMIT name##Changed(); } } \
    Q_SIGNAL void name##Changed();

// clang-format on
