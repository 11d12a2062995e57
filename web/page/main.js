// The page's main window: the menus, the view on the canvas, the about, died and
// message panels over it, and the boxes. The game runs in the driver around the
// WebAssembly session; the page turns menu choices, buttons, keys, dropped files and
// links into the driver's operations and shows what they come to. Every word shown
// is the game's own, read from the module.
import GemrushModule from './gemrush.mjs';
import { Dialogs } from './dialogs.js';
import { Driver, Panel } from './driver.js';
import { acceptDrops, download, fileBytes, pickFile } from './files.js';
import { listenToKeys, Pads } from './input.js';
import { levelLink, levelOfHash } from './link.js';
import { MenuBar, Separator } from './menus.js';
import { settings } from './settings.js';
import { Cues } from './sound.js';
import { loadSprites } from './sprites.js';
import { View } from './view.js';

const Zooms = [1, 2, 3];
const AboutPanelTop = 10;
// The Replay end's answers, in the module's order.
const AfterReplay = Object.freeze({ PlayFromHere: 0, RestartLevel: 1, Close: 2 });
// The keys whose legends the keyboard's layout may label otherwise, with the label
// the US layout gives the key itself.
const KeyLegends = [
  { name: 'Label14', place: 'KeyZ', usLabel: 'z' },
  { name: 'Label15', place: 'KeyX', usLabel: 'x' },
  { name: 'Label16', place: 'Semicolon', usLabel: ';' },
  { name: 'Label17', place: 'Period', usLabel: '.' },
];
// How the instructions window shows each part of its text, in the module's order.
const InstructionLooks = ['aqua bold heading', 'aqua bold', 'white', 'white italic', 'yellow bold', 'white'];
// Only the page shares a level by a link: its own words.
const LinkCaption = 'Link to this level';
const NoLevelToLink = 'Load a level of your own first: its link carries the level file.';
const MenuLinkToLevel = 'Link to &This Level...';

const element = (id) => document.getElementById(id);

class Page {
  constructor(module) {
    this.module = module;
    this.texts = module.gameTexts();
    this.dialogs = new Dialogs(this.texts);
    this.cues = new Cues([...this.texts.cueNames]);
    // The script's side of the module's host: what the session asks the page to show.
    this.game = new module.PageGame({
      showInformation: (text) => { this.dialogs.inform(text); },
      showLevelRefused: (message, hint) => { this.dialogs.inform(hint ? `${message}\n${hint}` : message); },
      showError: (text) => { this.dialogs.inform(text); },
      playCue: (name) => this.cues.play(name),
      frameShown: () => this.view.frameShown(),
    });
    this.view = new View(element('picView'), this.game);
    this.driver = new Driver(module, this.game, this.view, new Pads());
    this.driver.onFlowStopped = (outcome) => this.onFlowStopped(outcome);
    this.menu = new MenuBar(element('MainMenu1'));
    this.watchedName = '';
    // The bytes and name of the level file in play, for its link.
    this.levelFile = null;
    this.chosenZoom = settings.zoom();
    this.instructionsBuilt = false;
  }

  start() {
    document.title = this.texts.gameName;
    element('caption').textContent = this.texts.gameName;
    this.buildMenus();
    this.buildPanels();
    listenToKeys(this.game, () => !this.dialogs.isOpen, (place, pressed) => this.onKey(place, pressed));
    acceptDrops((file) => this.onFileDropped(file));
    addEventListener('resize', () => this.placeViewAndPanels());
    document.addEventListener('fullscreenchange', () => {
      this.menu.check('mnuFullScreen', document.fullscreenElement !== null);
      this.placeViewAndPanels();
    });
    addEventListener('hashchange', () => this.openLinkedLevel());
    this.placeViewAndPanels();
    this.showAbout();
  }

  // What the first frame does not need: the pictures, then a level a link carries.
  async finishStarting() {
    await loadSprites(this.game, [...this.texts.spriteNames]);
    await this.openLinkedLevel();
  }

  buildMenus() {
    const t = this.texts;
    const speeds = this.module.timerIntervals().speeds;
    this.speedIds = t.speedNames.map((name) => `mnu${name}`);
    this.zoomIds = Zooms.map((zoom) => `mnuZoom${zoom}`);
    const jumps = [];
    for (let level = 2; level <= 8; ++level) {
      jumps.push({ id: `mnuLev${level}`, caption: this.module.jumpMenuText(level), action: () => this.jumpToLevel(level) });
    }
    this.menu.add('mnuFile', t.menuFile, [
      { id: 'mnuNewGame', caption: t.menuNewGame, action: () => this.onNewGame() },
      { id: 'mnuJump', caption: t.menuJump, submenu: jumps },
      { id: 'mnuOpen', caption: t.menuLoadUserLevel, action: () => this.onLoadUserLevel() },
      { id: 'mnuLinkToLevel', caption: MenuLinkToLevel, action: () => this.onLinkToLevel() },
      { id: 'mnuSaveReplay', caption: t.menuSaveReplay, action: () => this.onSaveReplay() },
      { id: 'mnuWatchReplay', caption: t.menuWatchReplay, action: () => this.onWatchReplay() },
      { id: 'mnuStopWatching', caption: t.menuStopWatching, action: () => this.onStopWatching() },
    ]);
    this.menu.add('mnuOptions', t.menuOptions, [
      { id: 'mnuSound', caption: t.menuSound, checked: true, action: () => this.onSoundToggled() },
      {
        id: 'mnuSpeed',
        caption: t.menuSpeed,
        submenu: t.speedNames.map((name, index) => ({
          id: this.speedIds[index],
          caption: name,
          checked: speeds[index] === this.module.timerIntervals().normalSpeed,
          action: () => this.onSpeedChosen(index, speeds[index]),
        })),
      },
    ]);
    this.menu.add('mnuView', t.menuView, [
      ...Zooms.map((zoom, index) => ({
        id: this.zoomIds[index], caption: this.module.zoomMenuText(zoom), action: () => this.onZoomChosen(zoom),
      })),
      Separator,
      { id: 'mnuFullScreen', caption: t.menuFullScreen, action: () => this.toggleFullScreen() },
    ]);
    this.menu.add('mnuAbout', t.menuHelp, [
      { id: 'mnuInstructions', caption: t.menuInstructions, action: () => this.showInstructions() },
      { id: 'mnuWatchSolution', caption: t.menuWatchSolution, action: () => this.onWatchSolution() },
      Separator,
      { id: 'mnuAbout1', caption: t.menuAbout, action: () => this.showAbout() },
    ]);
    this.menu.checkOne(this.zoomIds, `mnuZoom${this.chosenZoom}`);
    this.menu.enable('mnuStopWatching', false);
  }

  buildPanels() {
    const t = this.texts;
    element('Label1').textContent = t.gameName;
    element('Label2').textContent = t.version;
    element('Label4').textContent = t.credits[0];
    element('Label5').textContent = t.credits[1];
    element('Label3').textContent = t.homePage;
    element('Label3').href = t.homePage;
    element('cmdClose').textContent = t.ok;
    element('cmdTryAgain').textContent = t.resume;
    element('cmdRestart').textContent = t.restart;
    element('cmdOK2').textContent = t.ok;
    element('cmdClose').addEventListener('click', () => { element('pnlAbout').hidden = true; });
    element('cmdTryAgain').addEventListener('click', () => this.resumeLevel());
    element('cmdRestart').addEventListener('click', () => this.onRestartClicked());
    element('cmdOK2').addEventListener('click', () => this.onMessageOkClicked());
  }

  buildInstructions() {
    const dialog = element('frmInstructions');
    dialog.querySelector('.dialog-caption').textContent = this.texts.instructionsCaption;
    element('instructionLabels').replaceChildren(...this.texts.instructions.map(({ name, part, text }) => {
      const label = document.createElement('div');
      label.id = `instr-${name}`;
      label.className = `label ${InstructionLooks[part]}`;
      label.textContent = text;
      return label;
    }));
    const close = element('cmdCloseInstructions');
    close.textContent = this.texts.ok;
    close.addEventListener('click', () => dialog.close());
  }

  // The menus' choices.
  onNewGame() {
    this.hidePanels();
    if (this.game.newGame()) this.driver.startGame();
    this.showFlow();
  }

  async jumpToLevel(level) {
    // Play goes on behind the box: nothing halts until the password is right.
    const last = settings.lastPassword();
    const answer = await this.dialogs.askText(this.texts.passwordCaption, this.module.passwordPrompt(level),
      last?.level === level ? last.password : '');
    if (answer === '') return;
    if (!this.game.opensLevel(level, answer)) {
      await this.dialogs.inform(this.texts.incorrectPassword);
      return;
    }
    this.driver.stopGame();
    this.game.playLevel(level);
    this.resumeLevel();
    this.showFlow();
  }

  async onLoadUserLevel() {
    this.driver.stopGame();
    this.showFlow();
    const file = await pickFile(element('levelFile'));
    if (file) this.openUserLevel(file.name, await fileBytes(file));
  }

  openUserLevel(name, bytes) {
    this.driver.stopGame();
    if (this.game.loadLevel(name, bytes)) {
      this.levelFile = { name, bytes };
      this.resumeLevel();
    }
    this.showFlow();
  }

  async onLinkToLevel() {
    if (!this.levelFile || this.game.builtinLevel() !== 0) {
      await this.dialogs.inform(NoLevelToLink);
      return;
    }
    const link = await levelLink(this.levelFile.bytes, this.levelFile.name);
    navigator.clipboard?.writeText(link).catch(() => {});
    await this.dialogs.askText(LinkCaption, this.levelFile.name, link);
  }

  async openLinkedLevel() {
    let level;
    try {
      level = await levelOfHash(location.hash);
    } catch (error) {
      this.dialogs.inform(error.message);
      return;
    }
    if (level) this.openUserLevel(level.name, level.bytes);
  }

  onSaveReplay() {
    // The attempt as it stands when chosen: play goes on.
    if (!this.game.hasReplay()) {
      this.dialogs.inform(this.texts.noReplay);
      return;
    }
    const level = this.game.builtinLevel();
    const name = level ? `level${level}` : (this.levelFile?.name ?? 'level').replace(/\.[^.]*$/, '');
    download(`${name}-replay.keys`, this.game.replayText());
  }

  async onWatchReplay() {
    const release = this.driver.hold();
    const file = await pickFile(element('keysFile'));
    if (file) await this.watchText(file.name, await file.text());
    release();
  }

  async onWatchSolution() {
    const release = this.driver.hold();
    await this.watchSolution();
    release();
  }

  async watchSolution() {
    if (!this.game.hasLevel()) {
      await this.dialogs.inform(this.texts.noLevelToWatch);
      return;
    }
    const level = this.game.builtinLevel();
    if (level === 0) {
      await this.dialogs.inform(this.texts.noSolutionOfOwnLevel);
      return;
    }
    const name = `level${level}.keys`;
    const response = await fetch(`solutions/${name}`).catch(() => null);
    if (!response?.ok) {
      await this.dialogs.inform(this.module.noSolutionText(level));
      return;
    }
    await this.watchText(name, await response.text());
  }

  // Leaves the game exactly as it was when the watch does not begin.
  async watchText(name, text) {
    if (!this.game.readKeys(name, text)) return;
    if (this.game.isGameInProgress() && !(await this.dialogs.askYesNo(this.texts.askStopToWatch))) return;
    this.driver.stopGame();
    this.hidePanels();
    if (this.game.watchReadKeys()) {
      this.watchedName = name;
      this.driver.armStartDelay();
    }
    this.showFlow();
  }

  onStopWatching() {
    if (!this.game.isWatching()) return;
    this.driver.stopGame();
    this.game.stopWatching();
    this.showFlow();
    element('statusLine').textContent = this.module.stoppedWatchingText(this.watchedName);
  }

  onSoundToggled() {
    this.cues.soundOn = !this.cues.soundOn;
    this.menu.check('mnuSound', this.cues.soundOn);
  }

  onSpeedChosen(index, interval) {
    this.menu.checkOne(this.speedIds, this.speedIds[index]);
    this.driver.setTickInterval(interval);
  }

  onZoomChosen(zoom) {
    this.chosenZoom = zoom;
    settings.setZoom(zoom);
    this.menu.checkOne(this.zoomIds, `mnuZoom${zoom}`);
    this.placeViewAndPanels();
  }

  toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else element('frmMain').requestFullscreen().catch(() => {});
  }

  showInstructions() {
    // Made when first asked for: the first frame needs no instructions.
    if (!this.instructionsBuilt) {
      this.buildInstructions();
      this.instructionsBuilt = true;
    }
    navigator.keyboard?.getLayoutMap?.().then((layout) => this.showKeyLabels(layout)).catch(() => {});
    const dialog = element('frmInstructions');
    if (!dialog.open) dialog.show();
  }

  // The legends name the keys as the keyboard's layout labels them.
  showKeyLabels(layout) {
    const legends = new Map(this.texts.instructions.map(({ name, text }) => [name, text]));
    for (const { name, place, usLabel } of KeyLegends) {
      const label = layout.get(place);
      const legend = legends.get(name);
      if (!label || label === usLabel) continue;
      element(`instr-${name}`).textContent =
        this.module.keyLegendText(label.toUpperCase(), legend.slice(legend.indexOf(' or ') + ' or '.length));
    }
  }

  showAbout() {
    const panel = element('pnlAbout');
    element('lblDiamonds').textContent = this.game.diamondsLeftText();
    element('lblLives').textContent = this.game.livesLeftText();
    panel.hidden = false;
    this.placeAbout();
    element('cmdClose').focus();
  }

  // The panels' buttons.
  resumeLevel() {
    this.driver.resumeLevel();
    this.hidePanels();
  }

  onRestartClicked() {
    // A level whose file can no longer be read leaves the died panel up.
    if (this.game.restart()) this.resumeLevel();
    this.showFlow();
  }

  onMessageOkClicked() {
    element('pnlComplete').hidden = true;
    if (this.game.acknowledgeMessage()) this.resumeLevel();
    this.showFlow();
  }

  onKey(place, pressed) {
    // While a replay is watched the keyboard is not heard, except Escape, which stops it.
    if (pressed && place === 'Escape' && this.game.isWatching()) this.onStopWatching();
    this.driver.readBetweenTicks();
  }

  async onFileDropped(file) {
    if (/\.keys$/i.test(file.name)) {
      const release = this.driver.hold();
      await this.watchText(file.name, await file.text());
      release();
      return;
    }
    this.openUserLevel(file.name, await fileBytes(file));
  }

  // What the driver announces: play has halted on an outcome of the flow.
  onFlowStopped(outcome) {
    if (outcome === this.module.PlayOutcome.ReplayEnded) {
      this.showPanel(this.game.shownPanel());
      // Asked once the tick that ended the replay is over, not from inside it.
      setTimeout(() => this.onReplayEnded(), 0);
      return;
    }
    element('pnlAbout').hidden = true;
    this.showPanel(this.game.shownPanel());
  }

  async onReplayEnded() {
    if (!this.game.isWatching()) return;
    const answer = await this.dialogs.ask(this.game.replayEndText(), [...this.texts.replayEndAnswers]);
    if (answer !== AfterReplay.PlayFromHere) this.hidePanels();
    if (this.game.answerReplayEnd(answer)) this.driver.armStartDelay();
    if (answer === AfterReplay.Close) this.driver.stopGame();
    this.showFlow();
  }

  showPanel(panel) {
    if (panel === Panel.Died) {
      element('lblDiamonds2').textContent = this.game.diamondsLeftText();
      element('lblLives2').textContent = this.game.livesLeftText();
      this.placePanel(element('pnlDied'));
      element('pnlDied').hidden = false;
      element('cmdTryAgain').focus();
    } else if (panel === Panel.Message) {
      element('labInfo').textContent = this.game.shownMessage();
      this.placePanel(element('pnlComplete'));
      element('pnlComplete').hidden = false;
      element('cmdOK2').focus();
    }
  }

  hidePanels() {
    for (const id of ['pnlDied', 'pnlComplete', 'pnlAbout']) element(id).hidden = true;
  }

  // The title, the Stop Watching item and the status line, as the flow stands.
  showFlow() {
    const title = this.game.title();
    document.title = title;
    element('caption').textContent = title;
    const watching = this.game.isWatching();
    this.menu.enable('mnuStopWatching', watching);
    element('statusLine').textContent = watching ? this.module.watchingText(this.watchedName) : '';
    const level = this.game.builtinLevel();
    if (level) settings.setLastPassword(level, this.game.levelPassword(level));
  }

  // The view stays centred, as large as the zoom chosen, or in full screen the
  // largest whole factor that fits; the panels that are up keep their places on it.
  placeViewAndPanels() {
    const client = element('client');
    const bars = element('frmMain').offsetHeight - client.offsetHeight;
    const fits = this.view.largestZoomWithin(innerWidth, innerHeight - bars);
    this.view.setZoom(document.fullscreenElement ? fits : Math.min(this.chosenZoom, fits));
    if (!element('pnlAbout').hidden) this.placeAbout();
    for (const id of ['pnlDied', 'pnlComplete']) if (!element(id).hidden) this.placePanel(element(id));
  }

  viewSize() {
    const box = element('viewBox');
    return { width: box.offsetWidth, height: box.offsetHeight };
  }

  placeAbout() {
    const panel = element('pnlAbout');
    panel.style.left = `${Math.trunc(this.viewSize().width / 2 - panel.offsetWidth / 2)}px`;
    panel.style.top = `${AboutPanelTop}px`;
  }

  // Both message panels sit centred across, a quarter of the way down.
  placePanel(panel) {
    const { width, height } = this.viewSize();
    panel.hidden = false;
    panel.style.left = `${Math.trunc(width / 2 - panel.offsetWidth / 2)}px`;
    panel.style.top = `${Math.trunc(height / 4 - panel.offsetHeight / 2)}px`;
  }
}

const page = new Page(await GemrushModule());
page.start();
// The tests and the benchmarks reach the page's parts here.
window.gemrush = page;
requestAnimationFrame(() => {
  page.view.paint();
  window.gemrushFirstFrame = performance.now();
  page.finishStarting().then(() => { window.gemrushReady = true; });
});
