// Files the player picks, drops or downloads.

// The file chosen in the picker, or null when it was cancelled.
export function pickFile(input) {
  return new Promise((resolve) => {
    input.value = '';
    const chosen = () => { finish(input.files[0] ?? null); };
    const cancelled = () => { finish(null); };
    const finish = (file) => {
      input.removeEventListener('change', chosen);
      input.removeEventListener('cancel', cancelled);
      resolve(file);
    };
    input.addEventListener('change', chosen);
    input.addEventListener('cancel', cancelled);
    input.click();
  });
}

export async function fileBytes(file) { return new Uint8Array(await file.arrayBuffer()); }

export function download(name, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

// Calls `onFile` with each file dropped on the page.
export function acceptDrops(onFile) {
  const body = document.body;
  addEventListener('dragover', (event) => {
    event.preventDefault();
    body.classList.add('dragging');
  });
  addEventListener('dragleave', () => body.classList.remove('dragging'));
  addEventListener('drop', (event) => {
    event.preventDefault();
    body.classList.remove('dragging');
    const file = event.dataTransfer?.files[0];
    if (file) onFile(file);
  });
}
