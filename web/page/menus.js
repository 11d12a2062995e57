// The menu bar: menus of items, submenus and separators, each caption with "&"
// before its access letter (underlined, and Alt with the letter opens a menu).
function captionNodes(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return [document.createTextNode(caption)];
  const letter = document.createElement('u');
  letter.textContent = caption[at + 1];
  return [document.createTextNode(caption.slice(0, at)), letter, document.createTextNode(caption.slice(at + 2))];
}

export const Separator = null;

export class MenuBar {
  constructor(element) {
    this.element = element;
    this.items = new Map();
    this.openMenu = null;
    addEventListener('pointerdown', (event) => {
      if (!this.element.contains(event.target)) this.close();
    });
    addEventListener('keydown', (event) => {
      if (!event.altKey) return;
      const menu = [...this.element.children].find((child) => child.dataset.letter === event.key.toLowerCase());
      if (!menu) return;
      event.preventDefault();
      this.toggle(menu);
    });
  }

  // `items`: { id, caption, action, checked, submenu } or Separator.
  add(id, caption, items) {
    const menu = document.createElement('div');
    menu.className = 'menu';
    menu.id = id;
    menu.dataset.letter = (caption[caption.indexOf('&') + 1] ?? '').toLowerCase();
    const title = document.createElement('div');
    title.className = 'title';
    title.append(...captionNodes(caption));
    title.addEventListener('pointerdown', (event) => { event.preventDefault(); this.toggle(menu); });
    title.addEventListener('pointerenter', () => { if (this.openMenu && this.openMenu !== menu) this.toggle(menu); });
    menu.append(title, this.list(items));
    this.element.append(menu);
  }

  list(items) {
    const list = document.createElement('div');
    list.className = 'items';
    for (const item of items) list.append(item === Separator ? document.createElement('hr') : this.item(item));
    return list;
  }

  item({ id, caption, action, checked, submenu }) {
    const element = document.createElement('div');
    element.className = 'item';
    element.id = id;
    element.append(...captionNodes(caption));
    if (checked) element.classList.add('checked');
    if (submenu) {
      element.classList.add('submenu');
      element.append(this.list(submenu));
      element.addEventListener('pointerenter', () => element.classList.add('open'));
      element.addEventListener('pointerleave', () => element.classList.remove('open'));
    } else {
      element.addEventListener('click', (event) => {
        event.stopPropagation();
        if (element.classList.contains('disabled')) return;
        this.close();
        action();
      });
    }
    this.items.set(id, element);
    return element;
  }

  toggle(menu) {
    const wasOpen = this.openMenu === menu;
    this.close();
    if (wasOpen) return;
    menu.classList.add('open');
    this.openMenu = menu;
  }

  close() {
    this.openMenu?.classList.remove('open');
    this.openMenu = null;
  }

  check(id, on) { this.items.get(id)?.classList.toggle('checked', on); }

  // Ticks one item of a group and clears the others.
  checkOne(ids, chosen) { for (const id of ids) this.check(id, id === chosen); }

  enable(id, on) { this.items.get(id)?.classList.toggle('disabled', !on); }
}
