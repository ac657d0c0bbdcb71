/*
 * Builds the shades and the animations that fade a dialog in and out over them. The calls depend
 * on each other: addShades creates the shades that buildGroups animates, and buildAnimationManager
 * takes its animations out of the groups by position. The groups are held through guarded
 * pointers, since the window owns them and may delete them first.
 */
#include "DialogShades.h"

#include "ModalDialog.h"
#include "ScreenAnimationManager.h"
#include "ScreenGraphTable.h"
#include "ShadingWidget.h"

#include <QFrame>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedLayout>

namespace {
constexpr int kAnimationMs = 300;
} // namespace

void DialogShades::addShades(QWidget* mainWidget, QStackedLayout* mainStack, QWidget* firstScreen,
                             QFrame* swooshFrame, QStackedLayout* swooshStack, QWidget* swoosh)
{
    mPreSwooshShade = new ShadingWidget(QRect(0, 36, 800, 600), mainWidget);
    mPreSwooshShade->setObjectName(QStringLiteral("PreSwooshShadeWidget"));
    mainStack->addWidget(mPreSwooshShade);
    // Adding a page does not settle which one is current, so the first screen is chosen explicitly
    // and the shade stays in the background.
    mainStack->setCurrentWidget(firstScreen);

    mShade = new ShadingWidget(QRect(0, 36, 800, 537), swooshFrame);
    mShade->setObjectName(QStringLiteral("ShadeWidget"));
    mShade->setFocusPolicy(Qt::StrongFocus);
    swooshStack->addWidget(mShade);
    swooshStack->addWidget(swoosh);
    // The shade was added first and would otherwise be the current page of an empty stack.
    swooshStack->setCurrentWidget(swoosh);
}

QParallelAnimationGroup* DialogShades::makeFadeGroup(const char* name, qreal fadeFrom, qreal fadeTo,
                                                     int shadeFrom, int shadeTo, ShadingWidget* shade,
                                                     ModalDialog* dialog, QWidget* window)
{
    auto* group = new QParallelAnimationGroup(window);
    group->setObjectName(QString::fromLatin1(name));
    // The animation finds its property by name, so contentOpacity here and shadeOpacity below must
    // match properties of the dialog and the shade.
    auto* fade = new QPropertyAnimation(dialog, "contentOpacity", group);
    fade->setDuration(kAnimationMs);
    fade->setStartValue(fadeFrom);
    fade->setEndValue(fadeTo);
    auto* shading = new QPropertyAnimation(shade, "shadeOpacity", group);
    shading->setDuration(kAnimationMs);
    shading->setStartValue(shadeFrom);
    shading->setEndValue(shadeTo);
    // The order matters: the content fade becomes index 0 and the shade index 1, which
    // buildAnimationManager counts on.
    group->addAnimation(fade);
    group->addAnimation(shading);
    mGroups.append(group);
    return group;
}

void DialogShades::buildGroups(ModalDialog* dialog, QWidget* window)
{
    const int shade = ScreenAnimationManager::kShadeOpacity;
    // The order of these four calls fixes the group positions 0 to 3 used by buildAnimationManager
    // and groups(). Each deactivation runs its activation's values backwards: content 1.0 to 0.0,
    // shade from its full value to 0.
    makeFadeGroup(ScreenGraphTable::kActivate, 0.0, 1.0, 0, shade, mShade, dialog, window);
    makeFadeGroup(ScreenGraphTable::kDeactivate, 1.0, 0.0, shade, 0, mShade, dialog, window);
    makeFadeGroup(ScreenGraphTable::kPreSwooshActivate, 0.0, 1.0, 0, shade, mPreSwooshShade, dialog, window);
    makeFadeGroup(ScreenGraphTable::kPreSwooshDeactivate, 1.0, 0.0, shade, 0, mPreSwooshShade, dialog,
                  window);
}

void DialogShades::buildAnimationManager(QStackedLayout* mainStack, QStackedLayout* swooshStack,
                                         QWidget* swoosh, QWidget* window)
{
    const auto animation = [this](int group, int index) {
        // The cast is unchecked and relies on makeFadeGroup adding nothing but property
        // animations. For example, animation(2, 1) is the shade animation of the pre-swoosh
        // activation.
        return static_cast<QPropertyAnimation*>(mGroups.at(group)->animationAt(index));
    };
    new ScreenAnimationManager(mainStack, swooshStack, swoosh, mShade, mPreSwooshShade, animation(0, 0),
                               animation(0, 1), animation(1, 0), animation(1, 1), animation(2, 0),
                               animation(2, 1), animation(3, 0), animation(3, 1), window);
}

QParallelAnimationGroup* DialogShades::group(const QString& name) const
{
    for (const QPointer<QParallelAnimationGroup>& group : mGroups) {
        if (group && group->objectName() == name)
            return group;
    }
    return nullptr;
}

QList<QAbstractAnimation*> DialogShades::groups() const
{
    QList<QAbstractAnimation*> groups;
    // A group that has been deleted comes through as null, so the others keep their positions.
    for (const QPointer<QParallelAnimationGroup>& group : mGroups)
        groups.append(group.data());
    return groups;
}

void DialogShades::stop()
{
    for (const QPointer<QParallelAnimationGroup>& group : mGroups) {
        // Stopping leaves the opacities at the values they had reached.
        if (group)
            group->stop();
    }
}
