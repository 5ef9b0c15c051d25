// After the answer, "Compartilhar" hands the consultation, as plain text, to
// the system's share sheet where the browser has one (on a phone: messages,
// e-mail and the like), or else copies it to the clipboard and says so: the
// program's title, the word, the heading and the interpretation, each on a
// line of its own, so that it still reads as an answer in a chat. The page
// sends nothing itself.
'use strict';

// Where the consultation writes them: the word echoed from row 7 (on into
// row 8 when it is longer than a row), the interpretation from row 10 on.
const quiravelWordRow = 6;
const quiravelAnswerRow = 9;

function quiravelShare(term, button, status) {
  // The title on row 1 and the heading on row 9, just above the answer, go
  // with them.
  const title = [0, 1];
  const word = [quiravelWordRow, quiravelWordRow + 2];
  const heading = [quiravelAnswerRow - 1, quiravelAnswerRow];
  const interpretation = [quiravelAnswerRow, Infinity];
  // Rows joined as they stand: a text is cut at the screen's edge, not at a
  // blank, so the rows end to end are the text.
  const read = ([from, to]) => {
    const buffer = term.buffer.active;
    let text = '';
    for (let y = from; y < Math.min(to, term.rows); ++y) {
      text += buffer.getLine(buffer.viewportY + y)?.translateToString(false) ?? '';
    }
    return text.trim();
  };

  const say = (message) => {
    // Emptied first, so that the same message is announced again.
    status.textContent = '';
    requestAnimationFrame(() => { status.textContent = message; });
  };

  const copy = async (text) => {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      // No clipboard interface, or refused: the older way, through a selection.
    }
    const area = document.createElement('textarea');
    area.value = text;
    area.readOnly = true;
    area.style.position = 'fixed';
    area.style.opacity = '0';
    document.body.append(area);
    area.select();
    let done = false;
    try {
      done = document.execCommand('copy');
    } catch {
      done = false;
    }
    area.remove();
    button.focus();
    return done;
  };

  button.addEventListener('click', async () => {
    const text = [title, word, heading, interpretation].map(read).join('\n');
    if (navigator.share && (!navigator.canShare || navigator.canShare({ text }))) {
      try {
        await navigator.share({ text });
        return;
      } catch (error) {
        // The reader closed the share sheet: nothing more to do.
        if (error.name === 'AbortError') return;
      }
    }
    say(await copy(text) ? status.dataset.copiado : status.dataset.naoCopiado);
  });

  return {
    offer: () => { button.disabled = false; },
    withdraw: () => {
      button.disabled = true;
      status.textContent = '';
    },
  };
}
