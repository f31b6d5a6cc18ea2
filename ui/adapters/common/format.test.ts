import { describe, expect, it } from 'vitest';
import {
  chapterLabelOf,
  chapterNumberOf,
  dayColor,
  durationText,
  episodeLabelOf,
  episodeNumberOf,
  statusLabel,
} from './format';

describe('dayColor', () => {
  it.each([
    ['Senin', '#38b6ff'],
    ["Jum'at", '#3ccf7a'],
    [' MINGGU ', '#ff6b9a'],
    ['', undefined],
    ['Random', undefined],
    ['constructor', undefined],
  ])('%j → %s', (day, colour) => expect(dayColor(day)).toBe(colour));
});

describe('numbers and labels out of titles', () => {
  it.each([
    ['Episode 12', 12, '12'],
    ['One Piece Episode 1071 Subtitle Indonesia', 1071, 'One Piece Episode 1071 Subtitle Indonesia'],
    ['episode   3 END', 3, '3 END'],
    ['Episode 12.5', undefined, '12.5'],
    ['Frieren Episode 12.5 Subtitle Indonesia', undefined, 'Frieren Episode 12.5 Subtitle Indonesia'],
    ['Special', undefined, 'Special'],
  ])('episode %j', (title, number, label) => {
    expect(episodeNumberOf(title)).toBe(number);
    expect(episodeLabelOf(title)).toBe(label);
  });

  it.each([
    ['Chapter 10.5', 10.5, '10.5'],
    ['chapter 7', 7, '7'],
    ['Oneshot', undefined, 'Oneshot'],
  ])('chapter %j', (title, number, label) => {
    expect(chapterNumberOf(title)).toBe(number);
    expect(chapterLabelOf(title)).toBe(label);
  });
});

describe('durationText', () => {
  it.each([
    ['24 min. per ep.', true, '24 mnt/ep'],
    ['1 hr. 30 min.', true, '1 jam 30 mnt/ep'],
    ['1 hr. 30 min.', false, '1 jam 30 mnt'],
    ['23 Min. Per Ep', true, '23 mnt/ep'],
    ['24 min. per ep.', undefined, '24 mnt/ep'],
  ])('%j (per episode %s) → %j', (text, perEpisode, expected) => expect(durationText(text, perEpisode)).toBe(expected));
});

describe('statusLabel', () => {
  it.each([
    ['Ongoing', 'Sedang tayang'],
    [' Completed ', 'Tamat'],
    ['complete', 'Tamat'],
    [' Hiatus ', ' Hiatus '],
  ])('%j → %j', (status, label) => expect(statusLabel(status)).toBe(label));
});
