// Calls into the phone's own classes by name. The local bridge only logs them.
#pragma once

#include "platform/Service.h"

namespace saltmarrow {

class AndroidBridge : public Service {
public:
    virtual void callStatic(std::string_view className, std::string_view method) = 0;
    virtual void showLongToast(const std::string& text) = 0;
};

class LocalAndroidBridge final : public AndroidBridge {
public:
    std::function<void(std::string)> drawToast;

    void callStatic(std::string_view className, std::string_view method) override {
        logDebug("Bridge: {}.{}", className, method);
    }
    void showLongToast(const std::string& text) override { drawToast(text); }
};

} // namespace saltmarrow
