import { useQuery } from '@tanstack/react-query';
import { CalendarOff, Heart } from 'lucide-react';
import { useState, type CSSProperties } from 'react';
import { Link } from 'react-router-dom';
import { animeDetailQuery, scheduleQuery } from '../../adapters/catalogue';
import { pagePath, type NamedLink } from '../../adapters/common';
import { useLibrary, type HistoryEntry } from '../../library';
import { EmptyState } from '../../components/EmptyState';
import { PosterImage } from '../../components/PosterImage';
import { QueryView } from '../../components/QueryView';
import {
  chipLabel,
  dayHeading,
  dayPhrase,
  localDateText,
  orderScheduleDays,
  shownDay,
  type ShownDay,
} from './scheduleDays';
import { stationModel } from './station';
import './schedule.css';

/** The day's colour for the line, markers and chip; muted for a day without one. */
const dayStyle = (day: ShownDay) => ({ '--day': day.colour ?? 'var(--color-muted)' }) as CSSProperties;

export function SchedulePage() {
  const schedule = useQuery(scheduleQuery());
  const library = useLibrary();
  const [chosen, setChosen] = useState<string | null>(null);
  const [favoritesOnly, setFavoritesOnly] = useState(false);
  const today = new Date();

  const favoriteIds = new Set(library.favorites.map((favorite) => favorite.animeId));

  return (
    <div className="schedule-page">
      <div className="schedule-page__head">
        <h1 className="page-title">Jadwal rilis</h1>
        <button
          type="button"
          className="btn btn-ghost btn-sm schedule-page__switch"
          aria-pressed={favoritesOnly}
          onClick={() => setFavoritesOnly(!favoritesOnly)}
        >
          <Heart size={16} fill={favoritesOnly ? 'currentColor' : 'none'} aria-hidden="true" />
          Favorit saja
        </button>
      </div>
      <p className="schedule-page__lead">
        Episode baru tiap pekan, mulai dari hari ini. Stasiun terisi = anime yang sedang kamu tonton.
      </p>
      <QueryView query={schedule} placeholder={<ScheduleSkeleton />}>
        {(scheduleDays) => {
          const days = orderScheduleDays(scheduleDays, today, favoritesOnly ? favoriteIds : undefined);
          const day = shownDay(days, chosen);
          return day ? (
            <>
              <div className="scroll-row schedule-page__days" role="group" aria-label="Hari">
                {days.map((option) => (
                  <button
                    key={option.day}
                    type="button"
                    className="chip schedule-chip"
                    style={dayStyle(option)}
                    aria-pressed={option === day}
                    data-coloured={option.colour !== undefined}
                    onClick={() => setChosen(option.day)}
                  >
                    {option.colour ? <span className="schedule-chip__swatch" aria-hidden="true" /> : null}
                    {chipLabel(option)}
                    <span className="schedule-chip__count">{option.anime.length}</span>
                  </button>
                ))}
              </div>
              <DayPanel
                day={day}
                today={today}
                favoritesOnly={favoritesOnly}
                favoriteIds={favoriteIds}
                history={library.history}
              />
            </>
          ) : null;
        }}
      </QueryView>
    </div>
  );
}

function ScheduleSkeleton() {
  return (
    <div aria-hidden="true">
      <div className="schedule-skeleton__days">
        {Array.from({ length: 7 }, (_, index) => (
          <div key={index} className="skeleton schedule-skeleton__chip" />
        ))}
      </div>
      <div className="skeleton schedule-skeleton__panel" />
    </div>
  );
}

interface DayPanelProps {
  day: ShownDay;
  today: Date;
  favoritesOnly: boolean;
  favoriteIds: ReadonlySet<string>;
  history: readonly HistoryEntry[];
}

function DayPanel({ day, today, favoritesOnly, favoriteIds, history }: DayPanelProps) {
  const heading = dayHeading(day, today);
  const todayText = localDateText(today);
  return (
    <section className="panel schedule-day" style={dayStyle(day)} aria-labelledby="schedule-day-heading">
      <header className="schedule-day__head">
        <h2 id="schedule-day-heading" className="schedule-day__title">
          <span className="schedule-day__swatch" aria-hidden="true" />
          {heading}
          {day.offset === null ? <span className="schedule-day__note">tanpa hari tetap</span> : null}
        </h2>
        <span className="schedule-day__count">{day.anime.length} judul</span>
      </header>
      {day.anime.length === 0 ? (
        favoritesOnly ? (
          <EmptyState icon={CalendarOff} title="Tidak ada favorit hari ini" className="schedule-day__empty">
            Tidak ada anime favoritmu yang rilis {dayPhrase(day)}.
          </EmptyState>
        ) : (
          <EmptyState icon={CalendarOff} title="Tidak ada jadwal" className="schedule-day__empty">
            Tidak ada jadwal rilis {dayPhrase(day)}.
          </EmptyState>
        )
      ) : (
        <ol className="schedule-line">
          {day.anime.map((anime) => (
            <Station
              key={anime.id}
              anime={anime}
              favorite={favoriteIds.has(anime.id)}
              watching={history.find((entry) => entry.animeId === anime.id)}
              today={day.offset === 0 ? todayText : null}
            />
          ))}
        </ol>
      )}
    </section>
  );
}

interface StationProps {
  anime: NamedLink;
  favorite: boolean;
  watching: HistoryEntry | undefined;
  /** Today's date on today's line, where a station tells whether its episode is out. */
  today: string | null;
}

function Station({ anime, favorite, watching, today }: StationProps) {
  const detail = useQuery(animeDetailQuery(anime.id));
  const model = stationModel(detail.data, watching, today ?? '');
  const loading = detail.isPending;
  return (
    <li className="station" data-watching={model.watching}>
      <Link to={pagePath(anime.id)} className="station__link">
        <span className="station__marker" aria-hidden="true" />
        {loading ? (
          <span className="skeleton station__poster" />
        ) : (
          <PosterImage src={detail.data?.posterUrl ?? null} title={anime.title} className="station__poster" />
        )}
        <span className="station__body">
          <span className="station__title">{anime.title}</span>
          {model.facts ? (
            <span className="station__facts">{model.facts}</span>
          ) : loading ? (
            <span className="skeleton station__facts-skeleton" />
          ) : null}
        </span>
        <span className="station__marks">
          {model.outToday ? <span className="station__out">Sudah tayang hari ini</span> : null}
          {model.newBadge ? (
            <span className="station__new">{model.newBadge}</span>
          ) : model.watchedLabel ? (
            <span className="station__watched">{model.watchedLabel}</span>
          ) : null}
          {favorite ? (
            <Heart size={14} fill="currentColor" className="station__heart" role="img" aria-label="Favorit" />
          ) : null}
        </span>
      </Link>
    </li>
  );
}
