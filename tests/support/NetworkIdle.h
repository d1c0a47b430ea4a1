#pragma once

#include "WaitFor.h"
#include "service/Api.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTest>

namespace velmora::test {

// Until no reply of the process-wide HTTP session is alive: each call's coroutine has then ended and
// let its reply go. A test that ends with a call still on its way leaves that coroutine suspended
// for good, which the leak checker reports.
inline bool waitForNetworkIdle(int timeoutMs = 30000) {
    return test::waitFor(
        [] { return API::network().findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly).isEmpty(); }, timeoutMs);
}

}  // namespace velmora::test
