import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { KeyListDialog } from './KeyListDialog';

const SECTIONS = [{ title: 'Pembaca', rows: [{ keys: ['Home'], label: 'halaman pertama' }] }];

function Opener() {
  const [open, setOpen] = useState(false);
  return (
    <>
      <button type="button" onClick={() => setOpen(true)}>
        Buka
      </button>
      {open ? <KeyListDialog sections={SECTIONS} onClose={() => setOpen(false)} /> : null}
    </>
  );
}

function openFromButton() {
  render(<Opener />);
  const opener = screen.getByRole('button', { name: 'Buka' });
  opener.focus();
  fireEvent.click(opener);
  return { opener, dialog: screen.getByRole('dialog', { name: 'Tombol pintasan' }) };
}

describe('KeyListDialog', () => {
  afterEach(cleanup);

  it('is a labelled modal dialog listing the rows, with focus on its close button', () => {
    const { dialog } = openFromButton();
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(screen.getByRole('region', { name: 'Pembaca' }).textContent).toBe('PembacaHomehalaman pertama');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Tutup' }));
  });

  it.each([
    ['Escape', (dialog: HTMLElement) => fireEvent.keyDown(dialog, { key: 'Escape' })],
    ['?', (dialog: HTMLElement) => fireEvent.keyDown(dialog, { key: '?', shiftKey: true })],
    ['the close button', () => fireEvent.click(screen.getByRole('button', { name: 'Tutup' }))],
    ['a click beside it', (dialog: HTMLElement) => fireEvent.click(dialog.parentElement ?? dialog)],
  ])('closes on %s and gives focus back to where it was', (_how, close) => {
    const { opener, dialog } = openFromButton();
    close(dialog);
    expect(screen.queryByRole('dialog')).toBeNull();
    expect(document.activeElement).toBe(opener);
  });

  it('keeps Tab inside: neither Tab nor Shift+Tab leaves the close button', () => {
    const { dialog } = openFromButton();
    const close = screen.getByRole('button', { name: 'Tutup' });
    for (const shiftKey of [false, true]) {
      const kept = !fireEvent.keyDown(dialog, { key: 'Tab', shiftKey });
      expect(kept).toBe(true);
      expect(document.activeElement).toBe(close);
    }
  });
});
