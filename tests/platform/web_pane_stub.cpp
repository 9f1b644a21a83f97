// A web pane library that makes no pane: enough for the loader's tests to
// see which file was loaded, without starting the web engine.
namespace platform {
class WebPane;
}

extern "C" __attribute__((visibility("default"))) platform::WebPane* tcwebpane_create(int) { return nullptr; }
