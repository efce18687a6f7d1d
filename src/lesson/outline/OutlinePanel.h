// The side panel that lists the lesson's parts, ticks the current one and jumps to any other. It also holds the way
// home and the settings.
#pragma once

#include "core/Singleton.h"
#include "lesson/SidePanel.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

class OutlineItem : public UIButton
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(SceneObject*, check)
    ZOR_FIELD(SceneObject*, uncheck)
    ZOR_FIELD(Label*, title)
    // Of the part, among all the lesson's parts.
    ZOR_FIELD(int, index)
    ZOR_FIELD(QString, hoverFont)

public:
    // A text that starts with "#" makes a sub-entry.
    void Create(const QString& text, int index);
    void UpdateCheck(bool check);
    Q_INVOKABLE void OnClick() const;

protected:
    void OnCreate() override;

private:
    void UpdateFont();

    QString _defaultFont;
};

class OutlinePanel : public SidePanel, public Singleton<OutlinePanel>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QQmlComponent*, itemTemplate)
    // Holds the entries. Its height is set here.
    ZOR_FIELD(QQuickItem*, itemParent)
    ZOR_FIELD(SceneObject*, panel)
    // Covers the rest of the screen while the panel is open.
    ZOR_FIELD(SceneObject*, outboundButton)
    ZOR_FIELD(SceneObject*, settingModal)
    // The panel's centre, from the right edge of the screen.
    ZOR_FIELD(double, openX, -240)
    ZOR_FIELD(double, closedX, 350)

public:
    void Load();
    void AddItem(const QString& text, int index);
    void UpdateUI(int currentIndex);

    bool IsShowing() const { return _isShowing; }
    Q_INVOKABLE void Show();
    Q_INVOKABLE void Hide();
    void HideNoAnimation();
    void UpdateStatus();

    // Leaves the lesson without recording it as learned.
    Q_INVOKABLE static void OnHomeClick();
    Q_INVOKABLE void SettingbtnClick();
    Q_INVOKABLE void ClosebtnClick() { settingModal->SetActive(false); }

protected:
    void OnCreate() override { ListenToInput(); }
    // While it is open, the arrows up and down, home and end move the focus through the entries, and return or space
    // jumps to the focused one. The keys of the remote stay with the part.
    bool InterceptKey(const KeyEvent& key) override;

private:
    QList<OutlineItem*> _items;
    bool _isShowing = false;
};
