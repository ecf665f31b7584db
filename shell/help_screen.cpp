#include "shell/help_screen.h"

#include <cctype>
#include <cmath>
#include <string_view>

#include "platform/services/address_opener.h"
#include "platform/services/mailto.h"
#include "shell/help_filled_rect.h"

namespace hh {
namespace {

// Moves an object so that its drawn top-left corner lands on (x, y) of its parent's space,
// wherever the artwork puts its origin.
void placeTopLeft(DisplayObject& obj, double x, double y) {
  Rect b = obj.matrix().map(obj.localBounds());
  if (b.empty) b = Rect::of(obj.x, obj.y, 0, 0);
  obj.x += x - b.x;
  obj.y += y - b.y;
}

void centreOn(DisplayObject& obj, double cx, double cy) {
  Rect b = obj.matrix().map(obj.localBounds());
  if (b.empty) b = Rect::of(obj.x, obj.y, 0, 0);
  obj.x += cx - (b.x + b.w / 2);
  obj.y += cy - (b.y + b.h / 2);
}

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// The social-network setting is a web page; anything else in it is not opened.
bool isWebPage(std::string_view url) {
  return (startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://")) &&
         isOpenableAddress(url);
}

constexpr double kCornerMargin = 10;
constexpr double kFrame = 10;        // the credits background's frame around its window
constexpr double kFadeShare = 0.07;  // of a scroll window's height: about a line

}  // namespace

HelpScreen::HelpScreen(PlatformContext& ctx, const DisplayMetrics& m, const ShellSettings& s,
                       std::string appVersion, std::function<void()> onBack)
    : ctx_(ctx),
      metrics_(m),
      settings_(s),
      appVersion_(std::move(appVersion)),
      onBack_(std::move(onBack)) {}

HelpScreen::~HelpScreen() {
  remove();
}

DisplayPtr HelpScreen::create(const std::string& symbol) {
  DisplayPtr obj = ctx_.symbols ? ctx_.symbols->create(symbol) : nullptr;
  if (!obj) {
    // Missing artwork is a fault of the assets; an empty stand-in keeps the screen working.
    obj = std::make_shared<Container>();
    obj->name = symbol;
  }
  return obj;
}

void HelpScreen::onTap(const DisplayPtr& obj, void (HelpScreen::*handler)()) {
  obj->addTapListener(alive_, [this, handler](TapEvent&) { (this->*handler)(); });
}

std::shared_ptr<TouchScroller> HelpScreen::makeScroller(const DisplayPtr& content,
                                                        const std::shared_ptr<Container>& window) {
  auto scroller = std::make_shared<TouchScroller>(ctx_.loop, ctx_.input);
  scroller->horizontal = false;
  scroller->vertical = true;
  // The scroll window is the rectangle itself, in the window's own space.
  Rect area = window->children().front()->localBounds();
  scroller->attach(content, window, area);
  return scroller;
}

void HelpScreen::addFade(const std::shared_ptr<Container>& window, const std::string& symbol) {
  Rect area = window->children().front()->localBounds();
  DisplayPtr fade = create(symbol);
  fade->setWidth(area.w);
  fade->setHeight(kFadeShare * area.h);
  fade->x = area.x;
  fade->y = area.bottom() - kFadeShare * area.h;
  window->addChild(fade);
}

void HelpScreen::setHelpPage() {
  remove();
  Container& root = *ctx_.root;
  const double W = metrics_._width, H = metrics_._height;

  selBg = create("selScrBg");
  metrics_.coverFit(*selBg);
  centreOn(*selBg, W / 2, H / 2);
  root.addChild(selBg);

  helpView = create("HelpViewPanel");
  metrics_.scalingwidth(*helpView, 0.70);
  if (helpView->height() > H) metrics_.scalingheight(*helpView, 0.70);
  helpView->x = W / 2;
  helpView->y = H / 2 - 0.1 * helpView->height();
  root.addChild(helpView);
  const double panelW = helpView->width(), panelH = helpView->height();
  const double panelLeft = helpView->x - panelW / 2, panelTop = helpView->y - panelH / 2;
  const double panelBottom = helpView->y + panelH / 2;

  btnCre = create("btnCredits");
  metrics_.scalingheight(*btnCre, 0.06);
  placeTopLeft(*btnCre, W - btnCre->width() - kCornerMargin, kCornerMargin);
  root.addChild(btnCre);
  onTap(btnCre, &HelpScreen::setCreditPage);

  // Invisible, yet it takes the touches that scroll the FAQ.
  faqcontainer = filledRectBox("faqcontainer", panelLeft + 0.10 * panelW, panelTop + 0.17 * panelH,
                               0.80 * panelW, 0.70 * panelH, 0xFFFFFF, 0);
  root.addChild(faqcontainer);
  faqcontent = create("FAQ");
  faqcontainer->addChild(faqcontent);
  faqcontent->x = 0;
  faqcontent->y = 0;
  metrics_.scalingwidth(*faqcontent, 0.57);
  faq_scroll = makeScroller(faqcontent, faqcontainer);
  addFade(faqcontainer, "help_faq_fade");

  fbBtn = create("facebookBtn");
  metrics_.scalingheight(*fbBtn, 0.10);
  placeTopLeft(*fbBtn, helpView->x - fbBtn->width() - 0.02 * W, panelBottom + 20);
  root.addChild(fbBtn);
  onTap(fbBtn, &HelpScreen::fbFun);

  supBtn = create("supportBtn");
  metrics_.scalingheight(*supBtn, 0.10);
  placeTopLeft(*supBtn, helpView->x + 0.02 * W, panelBottom + 20);
  root.addChild(supBtn);
  onTap(supBtn, &HelpScreen::supFun);

  btnClose = create("btnHome");
  metrics_.scalingheight(*btnClose, 0.06);
  placeTopLeft(*btnClose, kCornerMargin, kCornerMargin);
  root.addChild(btnClose);
  onTap(btnClose, &HelpScreen::backFromHelp);
}

void HelpScreen::backFromHelp() {
  // onBack may end this screen's life: nothing of it is touched afterwards.
  auto back = onBack_;
  remove();
  if (back) back();
}

void HelpScreen::setCreditPage() {
  closecredit();  // a panel opens afresh, at its top
  Container& root = *ctx_.root;
  const double W = metrics_._width, H = metrics_._height;

  creditcontent = create("credits2");
  crecover = create("cre_cover");
  crebg = create("creditsBg");
  closecre = create("cClose");

  crecover->setWidth(W);
  crecover->setHeight(H);
  placeTopLeft(*crecover, 0, 0);
  root.addChild(crecover);
  // Above the cover and not inside it: a tap on the background's frame closes nothing.
  root.addChild(crebg);

  creditcontainer = filledRectBox("creditcontainer", 0.2 * W, 0.2 * H, 0.6 * W, 0.6 * H, 0xFFFFFF);
  root.addChild(creditcontainer);
  const Rect window = creditcontainer->children().front()->localBounds();

  crebg->x = W / 2;
  crebg->y = H / 2;
  crebg->setWidth(window.w + 2 * kFrame);
  crebg->setHeight(window.h + 2 * kFrame);

  creditcontainer->addChild(creditcontent);
  creditcontent->x = 0;
  creditcontent->y = 0;
  metrics_.scalingwidth(*creditcontent, 0.60);

  const Rect bg = crebg->boundsIn(&root);
  closecre->x = bg.right() - 10;
  closecre->y = bg.y + 10;
  root.addChild(closecre);
  metrics_.scalingheight(*closecre, 0.07);

  cr_scroll = makeScroller(creditcontent, creditcontainer);
  addFade(creditcontainer, "help_credits_fade");

  onTap(closecre, &HelpScreen::closecredit);
  onTap(crecover, &HelpScreen::closecredit);
}

void HelpScreen::closecredit() {
  removeElement(crebg);
  removeElement(closecre);
  removeElement(crecover);
  removeWindow(creditcontainer, cr_scroll, creditcontent);
}

void HelpScreen::fbFun() {
  if (isWebPage(settings_.socialPage)) ctx_.opener.open(settings_.socialPage);
}

void HelpScreen::supFun() {
  // Subject and body percent-encoded, so the mail client reads them back exactly; an
  // address that is not a plain mail address gives "" and opens nothing.
  const std::string body = "(Hollyhop Version : " + appVersion_ + ")";
  std::string url = mailtoUrl(settings_.supportEmail, "Hollyhop Support Android", body);
  if (!url.empty()) ctx_.opener.open(url);
}

void HelpScreen::removeElement(DisplayPtr& obj) {
  if (!obj) return;
  obj->removeAllTapListeners();
  if (Container* parent = obj->parent()) parent->removeChild(obj.get());
  obj.reset();
}

void HelpScreen::removeWindow(std::shared_ptr<Container>& window,
                              std::shared_ptr<TouchScroller>& scroller, DisplayPtr& content) {
  if (scroller) scroller->detach();
  scroller.reset();
  removeElement(content);
  if (window) {
    DisplayPtr asObject = window;
    removeElement(asObject);
    window.reset();
  }
}

void HelpScreen::remove() {
  closecredit();
  removeElement(fbBtn);
  removeElement(supBtn);
  removeWindow(faqcontainer, faq_scroll, faqcontent);
  removeElement(helpView);
  removeElement(selBg);
  removeElement(btnCre);
  removeElement(btnClose);
}

}  // namespace hh
