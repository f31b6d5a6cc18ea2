/** The unit of the queries' freshness times. */
export const MINUTE = 60_000;
