// A library under the outside matcher's name that lacks its factory.
extern "C" __attribute__((visibility("default"))) int templateMatchingVersion()
{
    return 1;
}
