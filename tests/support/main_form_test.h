#pragma once
// The fixture of the table window's tests: the shared state as at process
// start, the test host and lobby link, and a table window whose sound device
// records and whose advertisement panes are doubles.
#include <gtest/gtest.h>

#include <memory>

#include "shared/table_state.h"
#include "support/doubles.h"
#include "support/table_test.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace testsupport {

class MainFormTest : public TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    form = std::make_unique<table_window::MainFormWindow>();
    auto device = std::make_unique<RecordingSoundDevice>();
    sound = device.get();
    form->sound.device = std::move(device);
    auto pane1 = std::make_unique<FakeWebPane>();
    auto pane2 = std::make_unique<FakeWebPane>();
    web1 = pane1.get();
    web2 = pane2.get();
    form->WebBrowser1.SetPane(std::move(pane1));
    form->WebBrowser2.SetPane(std::move(pane2));
  }
  void TearDown() override {
    form.reset();
    TableTest::TearDown();
  }

  // The display scales and the picture tables for them, as the start-up sets them.
  static void AtScale(float scale) {
    shared::g_fScaleX = scale;
    shared::g_fScaleY = scale;
    table_window::BuildImageTables();
  }

  std::unique_ptr<table_window::MainFormWindow> form;
  RecordingSoundDevice* sound = nullptr;
  FakeWebPane* web1 = nullptr;
  FakeWebPane* web2 = nullptr;
};

}  // namespace testsupport
