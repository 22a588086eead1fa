// The platform's own consent step, and a local one that has no form to show.
#pragma once

#include "platform/Service.h"

namespace saltmarrow {

class ConsentFramework : public Service {
public:
    virtual void updateInformation(bool isUnderAge, Outcome done) = 0;
    virtual void showFormIfRequired(Outcome done) = 0;
    virtual bool canRequestAds() const = 0;
};

class LocalConsentFramework final : public ConsentFramework {
public:
    /// For tests.
    struct Script {
        Failure update, form;
        bool allowsAds = true;
    };
    Script script;

    void updateInformation(bool, Outcome done) override { later(std::bind(std::move(done), script.update)); }
    void showFormIfRequired(Outcome done) override { later(std::bind(std::move(done), script.form)); }
    bool canRequestAds() const override { return script.allowsAds; }
};

} // namespace saltmarrow
