// The help screen, the grown-ups' corner behind the parental gate: the FAQ in a scroll
// window on a central panel, a credits panel on request, the maker's social-network page,
// a pre-filled support e-mail and a back button. Background music and focus loss are the
// shell's business; this class builds the screen and answers its taps.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/backend/context.h"
#include "platform/services/touch_scroller.h"
#include "playback/display_metrics.h"
#include "shell/shell_settings.h"

namespace hh {

class HelpScreen {
 public:
  HelpScreen(PlatformContext& ctx, const DisplayMetrics& m, const ShellSettings& s,
             std::string appVersion, std::function<void()> onBack);
  ~HelpScreen();
  HelpScreen(const HelpScreen&) = delete;
  HelpScreen& operator=(const HelpScreen&) = delete;

  // Adds the screen's elements to the display root, the FAQ at its top (building again
  // first takes the old screen away).
  void build() { setHelpPage(); }
  // Takes every element away, the credits panel too, and drops the scrollers. Safe to call
  // more than once.
  void remove();

  // Tap handlers, named as the screen's own.
  void setHelpPage();
  void backFromHelp();   // remove, then onBack
  void setCreditPage();  // opens the credits panel (again: it starts at its top)
  void closecredit();
  void fbFun();   // opens the social-network page
  void supFun();  // opens the support mail

  bool creditsOpen() const { return crecover != nullptr; }

  // Screen elements, set while the screen is built.
  DisplayPtr selBg;                           // selScrBg
  DisplayPtr helpView;                        // HelpViewPanel, origin at its centre
  DisplayPtr btnCre;                          // btnCredits
  DisplayPtr faqcontent;                      // FAQ
  std::shared_ptr<Container> faqcontainer;    // the FAQ's scroll window
  std::shared_ptr<TouchScroller> faq_scroll;  // scrolls the FAQ
  DisplayPtr fbBtn;                           // facebookBtn
  DisplayPtr supBtn;                          // supportBtn
  DisplayPtr btnClose;                        // btnHome

  // Credits panel elements, set while it is open.
  DisplayPtr crecover;                         // cre_cover
  DisplayPtr crebg;                            // creditsBg, origin at its centre
  std::shared_ptr<Container> creditcontainer;  // the credits' scroll window
  DisplayPtr creditcontent;                    // credits2
  std::shared_ptr<TouchScroller> cr_scroll;    // scrolls the credits
  DisplayPtr closecre;                         // cClose

 private:
  DisplayPtr create(const std::string& symbol);
  void onTap(const DisplayPtr& obj, void (HelpScreen::*handler)());
  std::shared_ptr<TouchScroller> makeScroller(const DisplayPtr& content,
                                              const std::shared_ptr<Container>& window);
  // The paper fading in along the window's lower edge, over the content: a line running on
  // below the window dissolves into the paper instead of being cut through. It lies inside
  // the window, so a drag on it scrolls like one anywhere else in the window.
  void addFade(const std::shared_ptr<Container>& window, const std::string& symbol);
  void removeElement(DisplayPtr& obj);
  void removeWindow(std::shared_ptr<Container>& window, std::shared_ptr<TouchScroller>& scroller,
                    DisplayPtr& content);

  PlatformContext& ctx_;
  const DisplayMetrics metrics_;  // our own copy, taken when created
  const ShellSettings settings_;
  const std::string appVersion_;
  std::function<void()> onBack_;
  // Owner of every tap listener: none runs once the screen is gone.
  std::shared_ptr<const void> alive_ = std::make_shared<char>();
};

}  // namespace hh
