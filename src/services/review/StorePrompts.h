// The app store's two prompts: its review form, which shows at most once a run, and its update.
#pragma once

#include "platform/AppStore.h"

namespace saltmarrow {

class GooglePlayReviewManager : public Component {
public:
    Link<AppStore> appStore;

    void loadData();
    /// False unless the form has been prepared and not yet used.
    bool ShowRateUsDialog();

private:
    void loadAppReviewDialog();
    void showInAppReview() const;

    bool isPrepared = false;
};

class AppUpdate : public Component {
public:
    Link<AppStore> appStore;

    void CheckForUpdate();

private:
    void StartFlexibleUpdate();
    void CompleteFlexibleUpdate();
};

} // namespace saltmarrow
