/*
 * Copies the three device maps from CommonApi's globals into one snapshot by plain assignment.
 */
#include "generation/DeviceParamSnapshot.h"

#include "services/CommonApi.h"

DeviceParamSnapshot DeviceParamSnapshot::current()
{
    DeviceParamSnapshot s;
    s.devParam = CommonApi::GlobaDevParam;
    s.source1PM = CommonApi::GlobalSource1PM;
    s.source2PM = CommonApi::GlobalSource2PM;
    return s;
}
