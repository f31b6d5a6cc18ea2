import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { useEffect, useRef, useState } from 'react';
import { Link, MemoryRouter, Route, Routes } from 'react-router-dom';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { READER_KEYS } from '../reader/readerRules';
import { standInLayout, startApp, stopApps } from './appInTests';
import { headingMayTakeFocus, useHeadingFocus } from './useHeadingFocus';

beforeEach(() => standInLayout(() => false));
afterEach(stopApps);

const start = startApp;

const press = (key: string, target: Element = document.body, shiftKey = false) =>
  fireEvent.keyDown(target, { key, shiftKey });

describe('the keys of every page', () => {
  it('"/" takes focus to the search field without typing itself there', async () => {
    await start('/manga');
    const typed = press('/');
    expect(typed).toBe(false);
    expect(document.activeElement).toBe(screen.getByRole('searchbox', { name: 'Cari judul komik' }));
  });

  it('"/" and "?" typed into the field stay text', async () => {
    await start('/');
    const field = screen.getByRole('searchbox', { name: 'Cari judul anime' });
    field.focus();
    expect(press('/', field)).toBe(true);
    expect(press('?', field, true)).toBe(true);
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('"?" lists the reader\'s own keys, from its table, before those of every page', async () => {
    await start('/read/x-chapter-1');
    press('?', document.body, true);
    const dialog = screen.getByRole('dialog', { name: 'Tombol pintasan' });
    const sections = within(dialog).getAllByRole('region');
    expect(sections.map((section) => section.getAttribute('aria-label'))).toEqual(['Pembaca', 'Navigasi']);
    const labels = [...(sections[0]?.querySelectorAll('dd') ?? [])].map((label) => label.textContent);
    expect(labels).toEqual([...new Set(READER_KEYS.map((binding) => binding.label))]);
  });

  it.each([
    ['/', ['Navigasi']],
    ['/watch/x-episode-1', ['Pemutar video', 'Navigasi']],
    ['/settings', ['Pilihan', 'Navigasi']],
  ])('on %s the list has %j', async (address, titles) => {
    await start(address);
    press('?', document.body, true);
    const sections = within(screen.getByRole('dialog')).getAllByRole('region');
    expect(sections.map((section) => section.getAttribute('aria-label'))).toEqual(titles);
  });

  it.each([
    ['/', true],
    ['/manga', true],
    ['/settings', false],
    ['/anime/x', false],
  ])('on %s the list names "/" for the search: %s', async (address, named) => {
    await start(address);
    press('?', document.body, true);
    expect(within(screen.getByRole('dialog')).queryByText('ke kolom pencarian') !== null).toBe(named);
  });
});

describe('focus after a navigation', () => {
  it("stays where it is at start and goes to the new page's heading after a move", async () => {
    await start('/');
    expect(document.activeElement).toBe(document.body);
    const link = screen.getByRole('link', { name: 'Komik' });
    link.focus();
    fireEvent.click(link);
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('heading', { level: 1, name: 'Komik' })));
    expect(document.activeElement?.getAttribute('tabindex')).toBe('-1');
  });

  it("waits for a heading that comes with the page's data", async () => {
    let showHeading = () => {};
    function LatePage() {
      const [shown, setShown] = useState(false);
      useEffect(() => {
        showHeading = () => setShown(true);
      }, []);
      return shown ? <h1>Judul</h1> : <p>memuat</p>;
    }
    function Area() {
      const area = useRef<HTMLElement>(null);
      useHeadingFocus(area);
      return (
        <main ref={area}>
          <Routes>
            <Route path="/" element={<Link to="/late">Buka</Link>} />
            <Route path="/late" element={<LatePage />} />
          </Routes>
        </main>
      );
    }
    render(
      <MemoryRouter>
        <Area />
      </MemoryRouter>,
    );
    fireEvent.click(screen.getByRole('link', { name: 'Buka' }));
    await screen.findByText('memuat');
    expect(document.activeElement).toBe(document.body);
    act(() => showHeading());
    await waitFor(() => expect(document.activeElement).toBe(screen.getByRole('heading', { name: 'Judul' })));
  });

  it('is not taken from a field being typed in or from a control the user reached in the page', async () => {
    document.body.innerHTML = '<input id="q"><main><button id="b"></button></main><nav><a href="/" id="n">x</a></nav>';
    const area = document.querySelector('main') as Element;
    const [field, inPage, inNav] = ['q', 'b', 'n'].map((id) => document.getElementById(id));
    expect(headingMayTakeFocus(field ?? null, area)).toBe(false);
    expect(headingMayTakeFocus(inPage ?? null, area)).toBe(false);
    expect(headingMayTakeFocus(inNav ?? null, area)).toBe(true);
    expect(headingMayTakeFocus(document.body, area)).toBe(true);
  });
});
