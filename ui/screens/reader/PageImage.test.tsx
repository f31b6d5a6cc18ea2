import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { PageImage } from './PageImage';

afterEach(cleanup);

const MIRROR = 'https://image3.komiku.to/upload5/x/6.webp';
const MAIN = 'https://img.komiku.org/upload5/x/6.webp';
const picture = () => screen.getByRole('img', { name: 'Halaman 6' }) as HTMLImageElement;

describe('PageImage', () => {
  it('tries the fallback once by itself, then shows the error block, and "Coba lagi" starts over', () => {
    render(<PageImage src={MIRROR} fallback={MAIN} index={5} />);
    expect(picture().src).toBe(MIRROR);
    expect(picture().getAttribute('loading')).toBe('lazy');
    expect(picture().getAttribute('referrerpolicy')).toBe('no-referrer');

    fireEvent.error(picture());
    expect(picture().src).toBe(MAIN);
    expect(screen.queryByText('Halaman 6 gagal dimuat.')).toBeNull();

    fireEvent.error(picture());
    expect(screen.getByText('Halaman 6 gagal dimuat.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Coba lagi' }));
    expect(picture().src).toBe(MIRROR);
    fireEvent.load(picture());
    expect(picture().className).not.toContain('skeleton');
  });

  it('shows the error block at the first failure when the site gives no fallback', () => {
    render(<PageImage src={MAIN} fallback={null} index={0} />);
    expect(screen.getByRole('img', { name: 'Halaman 1' }).getAttribute('loading')).toBe('eager');
    fireEvent.error(screen.getByRole('img', { name: 'Halaman 1' }));
    expect(screen.getByText('Halaman 1 gagal dimuat.')).toBeTruthy();
  });
});
