/*
 * Asks the Firebase manager anew on each call and keeps no copy, so a changed setting shows at the
 * next call.
 */
#include "core/data/RemoteValues.h"

#include "services/FirebaseManager.h"
#include "services/Tallyvane.h"

namespace saltmarrow {

int RemoteValues::Get_GeoValue() {
    return tallyvane().firebase->getGeoValue();
}

int RemoteValues::GetAdAfterLevel() {
    return tallyvane().firebase->GetAdOnLevel();
}

int RemoteValues::getReviewValue() {
    return tallyvane().firebase->getReviewValue();
}

} // namespace saltmarrow
