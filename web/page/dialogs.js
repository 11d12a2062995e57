// The page's modal boxes, each a <dialog> that answers through a promise: the text
// box (the password), messages with one OK, and questions with several answers. As
// on the desktop, the timers go on behind them unless the caller holds them.
export class Dialogs {
  constructor(texts) {
    this.texts = texts;
    this.open = 0;
  }

  get isOpen() { return this.open > 0; }

  run(dialog, answer) {
    ++this.open;
    dialog.showModal();
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        --this.open;
        resolve(answer(dialog.returnValue));
      }, { once: true });
    });
  }

  // The edited text after OK; the empty text after Cancel or Escape, which asks
  // nothing even when the box was filled in beforehand.
  askText(caption, prompt, initial = '') {
    const dialog = document.getElementById('askText');
    dialog.querySelector('.dialog-caption').textContent = caption;
    dialog.querySelector('.prompt span').textContent = prompt;
    dialog.querySelector('button[value=ok]').textContent = this.texts.ok;
    const input = dialog.querySelector('input');
    input.value = initial;
    dialog.returnValue = 'cancel';
    const answered = this.run(dialog, (value) => (value === 'ok' ? input.value : ''));
    input.focus();
    return answered;
  }

  // The index of the answer chosen; the last answer for Escape.
  ask(text, answers) {
    const dialog = document.getElementById('messageBox');
    dialog.querySelector('.dialog-caption').textContent = this.texts.gameName;
    dialog.querySelector('.text').textContent = text;
    const buttons = dialog.querySelector('.buttons');
    buttons.replaceChildren(...answers.map((answer, index) => {
      const button = document.createElement('button');
      button.value = String(index);
      button.textContent = answer;
      return button;
    }));
    dialog.returnValue = String(answers.length - 1);
    const answered = this.run(dialog, (value) => Number(value));
    buttons.firstChild.focus();
    return answered;
  }

  inform(text) { return this.ask(text, [this.texts.ok]); }

  async askYesNo(text) { return (await this.ask(text, ['Yes', 'No'])) === 0; }
}
