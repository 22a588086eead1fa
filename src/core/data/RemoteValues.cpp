#include "core/data/RemoteValues.h"

namespace saltmarrow {

int RemoteValues::Get_GeoValue() {
    return 1;
}

int RemoteValues::GetAdAfterLevel() {
    return 2;
}

} // namespace saltmarrow
