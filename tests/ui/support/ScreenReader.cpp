#include "tests/ui/support/ScreenReader.h"

// Qt's platform accessibility is switched on by the platform when a client
// appears; its own accessibility tests switch it on through the platform
// integration, as this does.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

bool AttachScreenReader(QAccessible::UpdateHandler handler) {
    QAccessible::installUpdateHandler(handler);
    QPlatformIntegration* integration = QGuiApplicationPrivate::platformIntegration();
    if (integration == nullptr || integration->accessibility() == nullptr) return false;
    integration->accessibility()->setActive(handler != nullptr);
    return QAccessible::isActive();
}
