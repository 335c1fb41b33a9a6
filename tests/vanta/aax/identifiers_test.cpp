// The adapter's identifiers against the test host's own transcription of them: a mistake in either fails
// the build.

#include "tests/vanta/aax/hosted.h"

namespace {

using namespace testing_support;
using namespace adapter;

constexpr bool same(const UID& ours, const Uid& hosts) {
    bool equal = ours.data1 == hosts.data1 && ours.data2 == hosts.data2 && ours.data3 == hosts.data3;
    for (std::size_t i = 0; i < ours.data4.size(); ++i)
        equal = equal && ours.data4[i] == hosts.data4[i];
    return equal;
}

static_assert(same(iid<adapter::IACFUnknown>, ids::IACFUnknown));
static_assert(same(iid<IACFPluginDefinition>, ids::IACFPluginDefinition));
static_assert(same(iid<adapter::IACFComponentFactory>, ids::IACFComponentFactory));
static_assert(same(iid<adapter::AAX_IACFEffectParameters>, ids::IAAXEffectParametersV1));
static_assert(same(iid<AAX_IACFEffectParameters_V2>, ids::IAAXEffectParametersV2));
static_assert(same(iid<AAX_IACFEffectParameters_V3>, ids::IAAXEffectParametersV3));
static_assert(same(iid<adapter::AAX_IACFEffectGUI>, ids::IAAXEffectGUIV1));
static_assert(same(iid<adapter::AAX_IACFCollection>, ids::IAAXCollectionV1));
static_assert(same(iid<adapter::AAX_IACFEffectDescriptor>, ids::IAAXEffectDescriptorV1));
static_assert(same(iid<adapter::AAX_IACFComponentDescriptor>, ids::IAAXComponentDescriptorV1));
static_assert(same(iid<adapter::AAX_IACFPropertyMap>, ids::IAAXPropertyMapV1));
static_assert(same(iid<AAX_IACFPropertyMap_V2>, ids::IAAXPropertyMapV2));
static_assert(same(iid<AAX_IACFPropertyMap_V3>, ids::IAAXPropertyMapV3));
static_assert(same(iid<adapter::AAX_IACFController>, ids::IAAXControllerV1));
static_assert(same(iid<AAX_IACFController_V2>, ids::IAAXControllerV2));
static_assert(same(iid<AAX_IACFController_V3>, ids::IAAXControllerV3));
static_assert(same(iid<adapter::AAX_IACFTransport>, ids::IAAXTransportV1));
static_assert(same(iid<adapter::AAX_IACFAutomationDelegate>, ids::IAAXAutomationDelegateV1));
static_assert(same(iid<adapter::AAX_IACFViewContainer>, ids::IAAXViewContainerV1));
static_assert(same(iid<adapter::AAX_IACFHostServices>, ids::IAAXHostServicesV1));
static_assert(same(iid<AAX_IACFHostServices_V2>, ids::IAAXHostServicesV2));
static_assert(same(collectionClass, ids::AAXCollection));
static_assert(same(effectDescriptorClass, ids::AAXEffectDescriptor));
static_assert(same(componentDescriptorClass, ids::AAXComponentDescriptor));
static_assert(same(propertyMapClass, ids::AAXPropertyMap));

} // namespace
