// Qt's X11 platform told to leave shared memory aside for as long as it starts.
#include "platform/ImageTransport.h"

#include <QByteArray>
#include <QtGlobal>

namespace polinetta::ui {
namespace {

constexpr char NoSharedMemory[] = "QT_XCB_NO_MITSHM";

} // namespace

ImagesOverTheConnection::ImagesOverTheConnection()
    : set_(!qEnvironmentVariableIsSet(NoSharedMemory)) {
    if (set_) {
        qputenv(NoSharedMemory, QByteArrayLiteral("1"));
    }
}

ImagesOverTheConnection::~ImagesOverTheConnection() {
    if (set_) {
        qunsetenv(NoSharedMemory);
    }
}

} // namespace polinetta::ui
